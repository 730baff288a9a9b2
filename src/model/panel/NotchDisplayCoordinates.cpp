/*
 * Carries points from y-down to y-up coordinates by way of the display that holds them. fromQt()
 * pairs each display's two rectangles; appKitPoint() picks one pair and moves the point's offset
 * from the first to the second.
 */
#include "model/panel/NotchDisplayCoordinates.h"

namespace kelto::NotchDisplayCoordinates {

namespace {

// Right and bottom edges belong to the neighbouring display, so a point on a
// shared edge has exactly one display.
bool holds(const QRectF& rect, QPointF point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
        && point.y() < rect.bottom();
}

const DisplayBounds* displayFor(QPointF quartz, const QList<DisplayBounds>& screens, int mainIndex) {
    for (const DisplayBounds& screen : screens) {
        if (holds(screen.quartz, quartz))
            return &screen;
    }
    if (mainIndex >= 0 && mainIndex < screens.size())
        return &screens.at(mainIndex);
    return screens.isEmpty() ? nullptr : &screens.first();
}

}  // namespace

QPointF appKitPoint(QPointF quartz, const QList<DisplayBounds>& screens, int mainIndex) {
    const DisplayBounds* display = displayFor(quartz, screens, mainIndex);
    // Without displays there is no height to measure from, so y is only mirrored at zero.
    if (!display)
        return {quartz.x(), -quartz.y()};
    const QRectF& from = display->quartz;
    const QRectF& to = display->frame;
    // In a y-up frame bottom() is the larger y and so the upper edge. On a 1920 × 1080 primary
    // display, (100, 200) becomes (100, 1080 - 200) = (100, 880).
    return {quartz.x() - from.left() + to.left(), to.bottom() - (quartz.y() - from.top())};
}

QList<DisplayBounds> fromQt(const QList<QRectF>& qtGeometries) {
    QList<DisplayBounds> screens;
    if (qtGeometries.isEmpty())
        return screens;
    const QRectF& primary = qtGeometries.first();
    const qreal primaryBottom = primary.bottom();
    for (const QRectF& geometry : qtGeometries) {
        // A 1280 × 1024 display at (1920, 0) beside a 1920 × 1080 primary one gets the y-up origin
        // (1920, 1080 - 1024) = (1920, 56).
        const QRectF frame(geometry.left() - primary.left(), primaryBottom - geometry.bottom(),
                           geometry.width(), geometry.height());
        screens.append({geometry, frame});
    }
    return screens;
}

}  // namespace kelto::NotchDisplayCoordinates
