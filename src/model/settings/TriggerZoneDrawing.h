#pragma once

#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchTrigger.h"

#include <QRectF>
#include <QSizeF>

namespace kelto {

// The small drawing of the closed notch and its hover zone in the settings:
// how much it is scaled down and where the zone lies in it.
namespace TriggerZoneDrawing {

// The widest the drawing gets, in points.
inline constexpr qreal widest = 320;

// The scale of the drawing of a closed notch of `resting` points: never
// wider than `widest`, never enlarged.
qreal scale(QSizeF resting);

// The hover zone inside a box of `box` (origin top left, y down): the whole
// box while the notch is the camera housing's (`wholeNotch`); otherwise the
// span along the placement's edge and the depth away from it, centred along
// the edge and flush with it.
QRectF zone(QSizeF box, NotchTrigger trigger, NotchPlacement placement, bool wholeNotch);

}  // namespace TriggerZoneDrawing

}  // namespace kelto
