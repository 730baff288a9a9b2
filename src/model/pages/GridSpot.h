#pragma once

#include <QHashFunctions>

#include <compare>

namespace kelto {

// A cell of the page grid (columns 0 to 5 from the left, rows 0 at the top
// and 1), or, as a widget's position, the top-left cell of its block. Values
// outside the grid are representable: stored spots are read as they are and
// placement ignores the ones that do not fit.
struct GridSpot {
    int col = 0;
    int row = 0;

    bool operator==(const GridSpot&) const = default;
    // Column first, then row: the order in which the grid is searched.
    auto operator<=>(const GridSpot&) const = default;
};

inline size_t qHash(const GridSpot& spot, size_t seed = 0) noexcept { return qHashMulti(seed, spot.col, spot.row); }

}  // namespace kelto
