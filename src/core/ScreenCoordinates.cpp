/*
 * Mirrors heights about the primary display's bottom edge and shifts x by its left edge; toYUp()
 * undoes toQt().
 */
#include "core/ScreenCoordinates.h"

namespace kelto::ScreenCoordinates {

namespace {
qreal bottomOf(const QRectF& primary) { return primary.y() + primary.height(); }
}  // namespace

QRectF toQt(const QRectF& yUp, const QRectF& primary) {
    // The upper edge becomes Qt's y: with the bottom at 1080, y 100 and height 50 give 1080 - 150
    // = 930.
    return {yUp.x() + primary.x(), bottomOf(primary) - (yUp.y() + yUp.height()), yUp.width(), yUp.height()};
}

QPointF toQt(QPointF yUp, const QRectF& primary) { return {yUp.x() + primary.x(), bottomOf(primary) - yUp.y()}; }

QRectF toYUp(const QRectF& qt, const QRectF& primary) {
    return {qt.x() - primary.x(), bottomOf(primary) - (qt.y() + qt.height()), qt.width(), qt.height()};
}

QPointF toYUp(QPointF qt, const QRectF& primary) { return {qt.x() - primary.x(), bottomOf(primary) - qt.y()}; }

}  // namespace kelto::ScreenCoordinates
