#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

namespace kelto {

// One display in both coordinate systems: `quartz` is its geometry in Qt's
// global screen coordinates (y down), `frame` the same area in the y-up
// coordinates the panel's geometry uses (origin at the bottom-left corner of
// the primary display).
struct DisplayBounds {
    QRectF quartz;
    QRectF frame;

    bool operator==(const DisplayBounds&) const = default;
};

// Converts pointer locations of scroll events (y down) into the panel's y-up
// screen coordinates.
namespace NotchDisplayCoordinates {

// The point on the first display whose bounds hold it, placed at the same
// offset in that display's y-up frame. A point on no display is converted
// through the main display (`mainIndex`; the first display when out of range).
QPointF appKitPoint(QPointF quartz, const QList<DisplayBounds>& screens, int mainIndex = 0);

// The displays from their Qt geometries, the primary display first.
QList<DisplayBounds> fromQt(const QList<QRectF>& qtGeometries);

}  // namespace NotchDisplayCoordinates

}  // namespace kelto
