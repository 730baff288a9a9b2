/*
 * Sums fixed part heights, picking one of three cases by row count and by whether all rows are
 * asked for.
 */
#include "model/notchview/MirrorListHeight.h"

namespace kelto {

namespace {

constexpr qreal headerHeight = 38;
constexpr qreal rowHeight = 50;
constexpr qreal moreButtonHeight = 26;
constexpr qreal bottomSpace = 8;
constexpr int rowsShown = 4;
constexpr int rowsShownWhenAll = 6;

}  // namespace

qreal mirrorListHeight(int count, bool showsAll) {
    if (showsAll && count > rowsShownWhenAll)
        return headerHeight + rowsShownWhenAll * rowHeight + bottomSpace;
    if (!showsAll && count > rowsShown)
        return headerHeight + rowsShown * rowHeight + moreButtonHeight;
    // An empty list still takes one row: 38 + 50 + 8 = 96.
    const int rows = qMax(count, 1);
    return headerHeight + rows * rowHeight + bottomSpace;
}

}  // namespace kelto
