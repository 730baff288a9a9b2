#pragma once

#include "model/panel/NotchEdge.h"

#include <QPainterPath>
#include <QRectF>

namespace kelto {

struct NotchMetrics;

// The notch's outline: it grows out of the screen edge through two small
// outward flares, a band while closed and a card while open; an island
// that floats free of the edge is a plain rounded rectangle. Rectangles and
// paths are in the panel's coordinates (origin top left, y down, points).
struct NotchShape {
    qreal topRadius = 0;     // the flares where the outline meets the edge
    qreal bottomRadius = 0;  // the two corners away from the edge
    NotchEdge edge = NotchEdge::Top;
    bool floating = false;

    // The radii the notch takes closed or open, attached or floating.
    static NotchShape forState(bool open, const NotchMetrics& metrics, NotchEdge edge);

    // The outline over `rect`: the flares on the edge the notch hangs from,
    // the rounded corners away from it.
    QPainterPath path(const QRectF& rect) const;
    // The outline of a notch attached to the top edge over `rect`, in that
    // rectangle's own coordinates. All curves are quadratic; the outline is
    // the full width at the edge and narrower by both flares below them.
    QPainterPath attached(const QRectF& rect) const;

    bool operator==(const NotchShape&) const = default;
};

}  // namespace kelto
