/*
 * Strokes a shape just inside a frame while a widget has the focus, and leaves the painter's state
 * as it was.
 */
#include "ui/widgets/calendar/FocusOutline.h"

#include "ui/kit/Ink.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace kelto {

namespace {

constexpr qreal focusOutlineWidth = 1.5;

}  // namespace

void paintFocusOutline(QPainter& painter, const QWidget& view, const QRectF& frame, TileShape shape) {
    if (!view.hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink::blue(), focusOutlineWidth));
    // A stroke spreads half its width to each side of its path, so an inset of 0.75 keeps the full
    // 1.5 within the frame.
    const qreal inset = focusOutlineWidth / 2;
    painter.drawPath(shape.path(frame.adjusted(inset, inset, -inset, -inset)));
    painter.restore();
}

}  // namespace kelto
