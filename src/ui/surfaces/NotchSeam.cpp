/*
 * Works out a strip one unit thick on the frame's notch side and fills it black, drawing nothing
 * when the strip is empty.
 */
#include "ui/surfaces/NotchSeam.h"
#include "ui/kit/Ink.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

QRectF NotchSeam::rect(const SurfaceInputs& in) {
    if (in.shape.floating)
        return {};
    const QRectF& f = in.frame;
    const qreal inset = in.shape.topRadius;
    // A frame 200 long with a top radius of 10 leaves 180; one shorter than both insets gives 0,
    // which paint() skips as empty.
    const qreal along = std::max<qreal>(0, (isVertical(in.edge()) ? f.height() : f.width()) - 2 * inset);
    switch (in.edge()) {
    case NotchEdge::Top: return QRectF(f.left() + inset, f.top(), along, 1);
    case NotchEdge::Bottom: return QRectF(f.left() + inset, f.bottom() - 1, along, 1);
    case NotchEdge::Leading: return QRectF(f.left(), f.top() + inset, 1, along);
    case NotchEdge::Trailing: return QRectF(f.right() - 1, f.top() + inset, 1, along);
    }
    return {};
}

void NotchSeam::paint(QPainter& painter, const SurfaceInputs& in) {
    const QRectF line = rect(in);
    if (!line.isEmpty())
        painter.fillRect(line, Ink::black());
}

}  // namespace kelto
