#include "ui/kit/TileBackground.h"

#include "ui/kit/Ink.h"

#include <QPainter>

namespace kelto::TileBackground {

namespace {
constexpr qreal kBorderWidth = 1;
}  // namespace

QColor fill(bool hovering, bool selected) {
    if (selected)
        return Ink::white(0.26);
    return Ink::white(hovering ? 0.18 : 0.13);
}

void paint(QPainter& painter, const QRectF& frame, TileShape shape, bool hovering, bool selected) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill(hovering, selected));
    painter.drawPath(shape.path(frame));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink::white(0.14), kBorderWidth));
    painter.drawPath(shape.path(frame, kBorderWidth / 2));
    painter.restore();
}

}  // namespace kelto::TileBackground
