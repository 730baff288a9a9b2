/*
 * Draws a chat bubble through the base view and lays a dot over it while the model is working.
 * row() and paintEvent() both ask the model anew, so no copy of the state can go stale here.
 */
#include "ui/slots/ChatSlot.h"

#include "model/chat/NotchModel.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"

#include <QPainter>

namespace kelto {

ChatSlot::ChatSlot(NotchModel& model, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_model(model) {
    connect(&model, &NotchModel::workingChanged, this, [this] { follow(); });
}

SlotRow ChatSlot::row() const {
    return SlotRow().symbol(QStringLiteral("bubble.left.fill"), style().base,
                            Ink::primary(m_model.working() ? 0.9 : 0.4));
}

// The dot sits on the bubble's upper right, a little beyond it.
void ChatSlot::paintEvent(QPaintEvent* event) {
    SlotView::paintEvent(event);
    if (!m_model.working())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = SymbolStyle(style().base).side();
    const QPointF bubbleTopRight(width() / 2.0 + side / 2, height() / 2.0 - side / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::orange());
    // The dot's box starts 3 left of the corner and 1 above it; being 5 wide, it reaches 2 past
    // the bubble's right edge.
    painter.drawEllipse(QRectF(bubbleTopRight + QPointF(2 - 5, -1), QSizeF(5, 5)));
}

}  // namespace kelto
