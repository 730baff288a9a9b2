#include "ui/kit/TransitionSnapshot.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace kelto {

TransitionSnapshot::TransitionSnapshot(QWidget& content) : m_picture(content.grab()), m_geometry(content.geometry()) {}

void TransitionSnapshot::paint(QPainter& painter, const Transition::Look& look) const {
    const qreal opacity = std::clamp<qreal>(look.opacity, 0, 1);
    if (isNull() || opacity == 0 || look.scale.isEmpty())
        return;
    const QPointF anchor(m_geometry.width() * look.anchor.x(), m_geometry.height() * look.anchor.y());
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.translate(QPointF(m_geometry.topLeft()) + look.offset + anchor);
    painter.scale(look.scale.width(), look.scale.height());
    painter.translate(-anchor);
    if (look.scale != QSizeF(1, 1))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(m_geometry.size())), m_picture, QRectF(m_picture.rect()));
    painter.restore();
}

}  // namespace kelto
