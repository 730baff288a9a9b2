#pragma once

#include "model/panel/NotchEdge.h"

#include <QLinearGradient>
#include <QRectF>

namespace kelto {

// A linear gradient over `rect` that starts at the notch's edge and runs to
// the opposite side: downwards for the top edge, upwards for the bottom,
// rightwards for the leading (left) edge, leftwards for the trailing one.
QLinearGradient edgeGradient(NotchEdge edge, const QRectF& rect, const QGradientStops& stops);

}  // namespace kelto
