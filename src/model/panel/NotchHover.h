#pragma once

#include "model/panel/NotchPlacement.h"

#include <QPointF>
#include <QRectF>

namespace kelto {

class Defaults;

// The pure tests of the hover machine: how the pointer arrived at the zone.
// Rectangles and points use the displays' y-up coordinates.
namespace NotchHover {

// The previous position lay beside the zone along the edge and within the
// zone's band across it: the pointer slid along the edge into the zone.
bool arrivedAlongEdge(NotchPlacement placement, QPointF from, const QRectF& zone);

// A fast move along the edge whose path crossed the zone between two
// pointer events.
bool crossed(NotchPlacement placement, QPointF from, QPointF to, const QRectF& zone);

// "notchOpenDelay" in whole milliseconds (half away from zero). A value
// that is not a finite number, or below zero, counts as no delay; anything
// above 10 s counts as 10 s, so a bad setting can neither hang nor disable
// hovering.
int openDelayMs(const Defaults& defaults);

}  // namespace NotchHover
}  // namespace kelto
