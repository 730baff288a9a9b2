#pragma once

#include <QPointF>
#include <QTransform>

#include <QtGlobal>

namespace kelto {

// The rocking of the items that can be picked up while a page is arranged:
// a small rotation back and forth whose rhythm differs from item to item,
// so that neighbours do not rock in step.
class Wiggle {
public:
    // The rotation in degrees at `seconds` on the frame clock, for an item
    // `width` points wide with the rhythm of `seed`. Wider items rock by a
    // smaller angle; seeds of either sign rock alike. The angle depends on
    // the clock alone, so an item that stops and starts again picks up the
    // clock's phase without easing in.
    static qreal angleDegrees(int seed, qreal width, double seconds);
    // The turn by `degrees` about `pivot`, for a part of a rocking item that
    // draws itself: `pivot` is the item's centre in the part's coordinates.
    static QTransform turn(QPointF pivot, qreal degrees);
};

}  // namespace kelto
