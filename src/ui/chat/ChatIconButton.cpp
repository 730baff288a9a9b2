/*
 * Paints one symbol on an optional capsule, with size, symbol and opacities all taken from the
 * current look. setLook() swaps that look and has both the layout and the picture follow.
 */
#include "ui/chat/ChatIconButton.h"

#include "ui/chat/ChatControlInk.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

#include <cmath>

namespace kelto {

ChatIconButton::ChatIconButton(Animator& animator, const QColor& ink, const QString& symbol, const Look& look,
                               QWidget* parent)
    : PressableButton(animator, parent), m_ink(ink), m_symbol(symbol), m_look(look) {
    setShape(TileShape::capsule());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLabel([this](QPainter& painter, const QRectF& frame) { paintIcon(painter, frame); });
}

void ChatIconButton::setLook(const Look& look) {
    if (look == m_look)
        return;
    m_look = look;
    // The new look may have another size, and with a fixed policy sizeHint() alone decides it.
    updateGeometry();
    update();
}

QSize ChatIconButton::sizeHint() const {
    return QSize(int(std::ceil(m_look.size.width())), int(std::ceil(m_look.size.height())));
}

void ChatIconButton::paintIcon(QPainter& painter, const QRectF& frame) const {
    // A look without fill skips the capsule. Opacities multiply with the ink's alpha: 0.7 on an
    // ink of alpha 0.5 draws at 0.35.
    if (m_look.fillOpacity > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ChatControlInk::at(m_ink, m_look.fillOpacity));
        painter.drawPath(TileShape::capsule().path(frame));
    }
    SymbolStyle(m_look.symbolPoints).draw(painter, frame, m_symbol, ChatControlInk::at(m_ink, m_look.inkOpacity));
}

}  // namespace kelto
