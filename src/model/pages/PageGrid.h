#pragma once

#include "model/pages/GridSeam.h"
#include "model/pages/GridSpot.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetOffers.h"
#include "model/pages/WidgetSize.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSet>

#include <functional>
#include <optional>

namespace kelto {

// The geometry of a page: a grid of 6 columns and 2 rows on which every
// widget covers the block of its size, placed by its top-left cell. Pure
// functions; the sizes a widget offers and its default size come from the
// `offers` they are given.
//
// Wherever a size map is taken, a widget missing from it has its default size.
namespace PageGrid {

constexpr int columnCount = 6;
constexpr int rowCount = 2;
// Pitch of a cell in the page view, in points.
constexpr double columnPitch = 81;
constexpr double rowPitch = 70;

using Layout = QHash<NotchWidget, GridSpot>;
using Sizes = QHash<NotchWidget, WidgetSize>;
using Cells = QSet<GridSpot>;

// A layout and the widgets that found no room in it, in list order.
struct Resolved {
    Layout layout;
    QList<NotchWidget> homeless;
};

// Sizes and positions for a set of widgets.
struct Arrangement {
    Sizes sizes;
    Layout layout;
};

// A placeholder for free cells.
struct Block {
    GridSpot spot;
    WidgetSize size;

    bool operator==(const Block&) const = default;
};

// The size-map entry of `widget`, else its default size.
WidgetSize sizeIn(const WidgetOffers& offers, const Sizes& sizes, NotchWidget widget);

// The cells of `size` placed at `spot`, column by column, each column top down.
QList<GridSpot> cells(GridSpot spot, WidgetSize size);
// Whether `size` at `spot` lies inside the grid and covers no taken cell.
bool isFree(GridSpot spot, WidgetSize size, const Cells& taken);
// The first spot where `size` fits: while the bottom row is empty a one-row
// size first tries the top row from the left, so one-row widgets line up
// side by side; otherwise columns from the left, in each the top row first.
std::optional<GridSpot> firstFree(WidgetSize size, const Cells& taken);
// The cells covered by every widget of `layout` but `except`.
Cells occupied(const Layout& layout, const std::function<WidgetSize(NotchWidget)>& sizeOf,
               std::optional<NotchWidget> except = std::nullopt);

// The layout of a stored page: in list order a widget keeps its stored spot
// when its block fits inside the grid there without overlapping a widget
// kept before it; the others then take firstFree, in list order, or end up
// homeless.
Resolved resolve(const WidgetOffers& offers, const QList<NotchWidget>& widgets, const Sizes& sizes,
                 const Layout& spots);
// `layout` with `widget` moved to `spot`, every widget it overlaps pushed to
// the nearest free spot; none when the spot leaves the grid or a pushed
// widget finds no room.
std::optional<Layout> place(const WidgetOffers& offers, NotchWidget widget, GridSpot spot, const Layout& layout,
                            const Sizes& sizes);
// The offered sizes and positions that place every widget and fill the page
// best: most covered cells, then the most even sizes, then the most two-row
// widgets; on a full tie earlier widgets keep the larger sizes. None for a
// list with a repeated widget, more than 12 widgets or no arrangement at all.
std::optional<Arrangement> filling(const WidgetOffers& offers, const QList<NotchWidget>& widgets);
// The seams between side-by-side widgets of the same height, by boundary
// column, then row.
QList<GridSeam> seams(const WidgetOffers& offers, const Layout& layout, const Sizes& sizes);
// The boundary columns, ascending, that `seam` may be dragged to: those at
// which both of its widgets offer a size of the seam's height.
QList<int> stops(const WidgetOffers& offers, const GridSeam& seam, const Layout& layout, const Sizes& sizes);
// The spot inside the grid nearest to a point given relative to the grid's
// top-left corner (points, y downwards) for a block of `size`.
GridSpot nearest(QPointF point, WidgetSize size);
// The first size `widget` offers that is exactly `width` columns wide and
// `height` rows high.
std::optional<WidgetSize> footprintSize(const WidgetOffers& offers, NotchWidget widget, int width, int height);
// Placeholder blocks covering the free cells, largest first where they fit,
// listed by spot.
QList<Block> emptyBlocks(const Cells& taken);

}  // namespace PageGrid
}  // namespace kelto
