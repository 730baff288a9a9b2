/*
 * Gives a row a hover plate with 12-point corners and side margins of kReach, the same reach
 * contentWithin() takes off an area's left and right.
 */
#include "ui/kit/RowPlate.h"

#include "ui/kit/WidgetInk.h"

namespace kelto {

RowPlate::RowPlate(QWidget& row, Animator& animator)
    : HoverPlate(row, animator, Look{WidgetInk::plate(), TileShape::rounded(12), QMarginsF(kReach, 0, kReach, 0)}) {}

QRectF RowPlate::contentWithin(const QRectF& area) { return area.adjusted(kReach, 0, -kReach, 0); }

}  // namespace kelto
