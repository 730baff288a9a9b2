#pragma once

#include "model/notchview/DesignValues.h"
#include "model/notchview/NotchShape.h"

#include <QPainterPath>
#include <QRectF>

namespace kelto {

// What the notch's surfaces are drawn from: where the outline is, how far
// the card is open, and the design values. The host animates `open` and
// the outline; the surfaces only draw the state they are handed.
struct SurfaceInputs {
    // The outline's bounding rectangle (the band closed, the card open), in
    // the painter's coordinates.
    QRectF frame;
    // Its radii, edge and whether it floats free of the edge.
    NotchShape shape;
    // 0 closed … 1 open; values between are the open/close animation.
    qreal open = 0;
    // Thickness of the black band along the notch edge (the closed band's
    // height).
    qreal band = 0;
    // Whether the owner wants the card's shadow (the "notchShadow" setting).
    bool shadowOn = false;
    DesignValues look;

    QPainterPath outline() const { return shape.path(frame); }
    NotchEdge edge() const { return shape.edge; }
};

}  // namespace kelto
