#include "ui/slots/SlotRow.h"

#include "ui/kit/SymbolStyle.h"

#include <QPainter>

namespace kelto {

QSizeF SlotRow::idealSize(const QPaintDevice& device) const {
    qreal width = 0;
    qreal height = text.isEmpty() ? 0 : textStyle.lineHeight(device);
    if (symbol) {
        const qreal side = SymbolStyle(symbolPoints).side();
        width += side;
        height = std::max(height, side);
    }
    if (!text.isEmpty())
        width += (symbol ? spacing : 0) + textStyle.lineWidth(text, device);
    return {std::ceil(width), std::ceil(height)};
}

void SlotRow::paint(QPainter& painter, const QRectF& frame) const {
    const QSizeF ideal = idealSize(*painter.device());
    // Centred when there is room, from the left edge when there is not.
    qreal x = frame.left() + std::max<qreal>(0, (frame.width() - ideal.width()) / 2);
    if (symbol) {
        const qreal side = SymbolStyle(symbolPoints).side();
        SymbolStyle(symbolPoints).draw(painter, QRectF(x, frame.center().y() - side / 2, side, side), *symbol, color);
        x += side + spacing;
    }
    if (!text.isEmpty())
        textStyle.drawLine(painter, QRectF(x, frame.top(), frame.right() - x, frame.height()), text, color,
                           Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
