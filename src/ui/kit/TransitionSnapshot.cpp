/*
 * Grabs a widget into a pixmap along with its geometry, then draws that pixmap under a given look.
 */
#include "ui/kit/TransitionSnapshot.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace kelto {

TransitionSnapshot::TransitionSnapshot(QWidget& content) : m_picture(content.grab()), m_geometry(content.geometry()) {}

void TransitionSnapshot::paint(QPainter& painter, const Transition::Look& look) const {
    const qreal opacity = std::clamp<qreal>(look.opacity, 0, 1);
    // Skips looks that would show nothing; isEmpty() holds when either scale factor is zero or
    // negative.
    if (isNull() || opacity == 0 || look.scale.isEmpty())
        return;
    painter.save();
    Transition::apply(painter, look, m_geometry);
    if (look.scale != QSizeF(1, 1))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(m_geometry), m_picture, QRectF(m_picture.rect()));
    painter.restore();
}

}  // namespace kelto
