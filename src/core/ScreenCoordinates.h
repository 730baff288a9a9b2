#pragma once

#include <QPointF>
#include <QRectF>

namespace kelto {

// The one conversion between the y-up coordinates in which the notch's
// geometry is worked out (origin at the primary display's bottom left, y
// growing upwards) and Qt's screen coordinates (origin at the top left, y
// growing downwards). `primary` is the primary display's geometry in Qt's
// coordinates.
namespace ScreenCoordinates {

QRectF toQt(const QRectF& yUp, const QRectF& primary);
QPointF toQt(QPointF yUp, const QRectF& primary);
QRectF toYUp(const QRectF& qt, const QRectF& primary);
QPointF toYUp(QPointF qt, const QRectF& primary);

}  // namespace ScreenCoordinates
}  // namespace kelto
