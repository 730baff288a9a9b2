#pragma once

#include <QtGlobal>

namespace kelto {

// The tab pill's measures: one item per page, an item that adds a page
// while there is room for one more, and, when the gear setting is on, a
// divider and the settings gear. Nine items or more are set closer.
namespace PillSize {

inline constexpr qreal height = 36;
inline constexpr qreal itemHeight = 28;
// On each side of the row of items.
inline constexpr qreal padding = 4;
// The divider before the gear: a 1-point line with 4 points on each side.
inline constexpr qreal dividerWidth = 9;

// Whether the add item shows: while fewer than nine pages exist.
bool offersAdd(int pageCount);
// The page items and the add item.
int itemCount(int pageCount);
// The width of each item: 40 points, or 34 from nine items on.
qreal pitch(int itemCount);
// The divider and the gear item, or nothing without the gear.
qreal gearPart(int itemCount, bool showGear);
qreal width(int pageCount, bool showGear);

}  // namespace PillSize
}  // namespace kelto
