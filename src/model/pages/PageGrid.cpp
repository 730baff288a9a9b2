/*
 * Places widget blocks on the page grid and works on copies, so no call changes the layout, sizes
 * or cells handed in. Taken cells come in two forms: a set, which may also hold cells off the
 * grid, and a 12-bit mask, which the filling search passes down its recursion and uses in its memo
 * key. resolve, place and emptyBlocks settle blocks one after another, each test seeing the cells
 * taken so far, so the order of settling decides the result. seams finds neighbours in a layout,
 * and stops asks footprintSize which columns between two of them would suit both.
 */
#include "model/pages/PageGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kelto::PageGrid {

namespace {

// Twelve bits, one per cell of the grid: cell (c, r) is bit c × 2 + r.
using Mask = quint16;
// The odd bits, which are the cells of row 1.
constexpr Mask bottomRowBits = 0b1010'1010'1010;

// The limit for the top-left cell shrinks with the size: a block two columns wide may start at
// column 6 − 2 = 4 at most, and a block two rows high only at row 0.
bool inside(GridSpot spot, WidgetSize size) {
    // Written so that no sum can overflow for spots far outside the grid.
    return spot.col >= 0 && spot.row >= 0 && spot.col <= columnCount - columns(size) &&
           spot.row <= rowCount - rows(size);
}

// Cell (2, 1) gives bit 2 × 2 + 1 = 5. The cell must lie inside the grid: a negative shift is
// undefined, and a bit beyond the sixteenth is lost in the cast.
Mask cellBit(int col, int row) { return Mask(1u << (col * rowCount + row)); }

// The bits of a block that lies inside the grid.
Mask blockMask(GridSpot spot, WidgetSize size) {
    Mask mask = 0;
    for (const GridSpot cell : cells(spot, size))
        mask |= cellBit(cell.col, cell.row);
    return mask;
}

// The taken cells that lie inside the grid; the others cannot meet a block.
Mask maskOf(const Cells& taken) {
    Mask mask = 0;
    for (const GridSpot cell : taken)
        if (inside(cell, WidgetSize::Icon))
            mask |= cellBit(cell.col, cell.row);
    return mask;
}

bool fitsMask(GridSpot spot, WidgetSize size, Mask taken) {
    // The inside test must come first, as blockMask may only be asked about blocks within the
    // grid.
    return inside(spot, size) && (blockMask(spot, size) & taken) == 0;
}

// The second pass also serves a flat size that found no room in the top row; it tries (0, 0), (0,
// 1), (1, 0) and so on. It needs no tighter column limit, because fitsMask turns down blocks that
// would stick out.
std::optional<GridSpot> firstFreeInMask(WidgetSize size, Mask taken, bool bottomRowEmpty) {
    if (bottomRowEmpty && isFlat(size))
        for (int col = 0; col <= columnCount - columns(size); ++col)
            if (fitsMask({col, 0}, size, taken))
                return GridSpot{col, 0};
    for (int col = 0; col < columnCount; ++col)
        for (int row = 0; row < rowCount; ++row)
            if (fitsMask({col, row}, size, taken))
                return GridSpot{col, row};
    return std::nullopt;
}

// The layout's widgets in catalogue order, so that results never depend on
// the order a hash happens to keep.
QList<NotchWidget> widgetsOf(const Layout& layout) {
    QList<NotchWidget> widgets = layout.keys();
    std::sort(widgets.begin(), widgets.end());
    return widgets;
}

bool overlaps(const QList<GridSpot>& a, const QList<GridSpot>& b) {
    return std::any_of(a.cbegin(), a.cend(), [&](const GridSpot& cell) { return b.contains(cell); });
}

int distance(GridSpot a, GridSpot b) { return std::abs(a.col - b.col) + std::abs(a.row - b.row); }

// The free spot nearest to `from`; the earliest in search order on a tie.
std::optional<GridSpot> nearestFree(WidgetSize size, GridSpot from, const Cells& taken) {
    std::optional<GridSpot> best;
    for (int col = 0; col < columnCount; ++col)
        for (int row = 0; row < rowCount; ++row) {
            const GridSpot spot{col, row};
            // Strictly nearer, so a tie keeps the spot found first: from a taken (2, 0), the free
            // spots (1, 0) and (3, 0) are both one step away and (1, 0) stays.
            if (isFree(spot, size, taken) && (!best || distance(spot, from) < distance(*best, from)))
                best = spot;
        }
    return best;
}

// One way to place widgets i… of a filling search.
struct Choice {
    Sizes sizes;
    Layout layout;
    int area = 0;       // cells covered
    int imbalance = 0;  // sum of each widget's cell count squared
    int tall = 0;       // widgets two rows high

    // Squaring makes uneven splits cost more: 8 cells shared as 4 + 4 score 32, as 6 + 2 they
    // score 40, so the even split wins. A full tie gives false, which leaves the earlier candidate
    // in place.
    bool betterThan(const Choice& other) const {
        if (area != other.area)
            return area > other.area;
        if (imbalance != other.imbalance)
            return imbalance < other.imbalance;
        return tall > other.tall;
    }
};

// Depth-first search with a memo, going through the widgets in list order. It holds references, so
// the offers and the list must outlive it, and the memo holds good only while neither changes.
class FillingSearch {
public:
    FillingSearch(const WidgetOffers& offers, const QList<NotchWidget>& widgets)
        : m_offers(offers), m_widgets(widgets) {}

    // Each size is tried at one spot only, its first free one, so the search chooses between sizes
    // and not between all positions. What the remaining widgets can achieve depends just on the
    // index and the taken cells, which is why a result can be reused however the earlier widgets
    // came to cover those cells.
    std::optional<Choice> from(int index, Mask taken) {
        // Nothing left to place is a success with zero scores; each caller adds its own widget on
        // the way back up.
        if (index == m_widgets.size())
            return Choice{};
        // The index sits above the 12 mask bits, so two states cannot share a key: index 3 with
        // mask 5 gives 3 × 4096 + 5 = 12293.
        const quint32 state = quint32(index) << 12 | taken;
        if (const auto known = m_best.constFind(state); known != m_best.cend())
            return *known;
        if (m_failed.contains(state))
            return std::nullopt;

        const NotchWidget widget = m_widgets.at(index);
        const QList<WidgetSize> sizes = m_offers.sizes(widget);
        std::optional<Choice> best;
        // The offered sizes run smallest first, so going backwards tries the larger ones first and
        // lets them win ties.
        for (auto size = sizes.crbegin(); size != sizes.crend(); ++size) {
            const auto spot = firstFreeInMask(*size, taken, (taken & bottomRowBits) == 0);
            if (!spot)
                continue;
            // This is a copy, so adding the current widget to it leaves the remembered entry for
            // the later widgets as it was.
            std::optional<Choice> candidate = from(index + 1, taken | blockMask(*spot, *size));
            if (!candidate)
                continue;
            const int cellsCovered = cellCount(*size);
            candidate->sizes.insert(widget, *size);
            candidate->layout.insert(widget, *spot);
            candidate->area += cellsCovered;
            candidate->imbalance += cellsCovered * cellsCovered;
            candidate->tall += isFlat(*size) ? 0 : 1;
            if (!best || candidate->betterThan(*best))
                best = std::move(candidate);
        }
        if (best)
            m_best.insert(state, *best);
        else
            m_failed.insert(state);
        return best;
    }

private:
    const WidgetOffers& m_offers;
    const QList<NotchWidget>& m_widgets;
    QHash<quint32, Choice> m_best;
    QSet<quint32> m_failed;
};

// Sizes by cell count, largest first, the taller first on equal counts.
const QList<WidgetSize> sizesLargestFirst = {WidgetSize::WideLarge, WidgetSize::LargeMedium, WidgetSize::Large,
                                             WidgetSize::Small,     WidgetSize::TallHalf,    WidgetSize::HalfSmall,
                                             WidgetSize::Icon};

// A coordinate in cells from a distance in points, halves away from zero,
// kept within 0…`last`.
int cellIndex(double points, double pitch, int last) {
    // With the column pitch of 81, 121 points give 1.49 and index 1, while 122 give 1.51 and index
    // 2.
    const double index = std::round(points / pitch);
    if (!(index > 0))  // also for NaN
        return 0;
    // Compared as a double before the cast, because converting infinity or a number too large for
    // int is undefined.
    return index >= last ? last : int(index);
}

}  // namespace

WidgetSize sizeIn(const WidgetOffers& offers, const Sizes& sizes, NotchWidget widget) {
    const auto entry = sizes.constFind(widget);
    return entry != sizes.cend() ? *entry : offers.defaultSize(widget);
}

// There is no bounds check: a spot beyond the grid yields cells beyond it. maskOf drops such
// cells, and isFree cannot meet them because its own block lies inside.
QList<GridSpot> cells(GridSpot spot, WidgetSize size) {
    QList<GridSpot> result;
    result.reserve(cellCount(size));
    for (int col = 0; col < columns(size); ++col)
        for (int row = 0; row < rows(size); ++row)
            result.append({spot.col + col, spot.row + row});
    return result;
}

bool isFree(GridSpot spot, WidgetSize size, const Cells& taken) {
    if (!inside(spot, size))
        return false;
    const QList<GridSpot> block = cells(spot, size);
    return std::none_of(block.cbegin(), block.cend(), [&](const GridSpot& cell) { return taken.contains(cell); });
}

std::optional<GridSpot> firstFree(WidgetSize size, const Cells& taken) {
    // This looks at the whole set, so a taken cell of row 1 counts here even if maskOf drops it
    // for lying outside the columns.
    const bool bottomRowEmpty =
        std::none_of(taken.cbegin(), taken.cend(), [](const GridSpot& cell) { return cell.row == 1; });
    return firstFreeInMask(size, maskOf(taken), bottomRowEmpty);
}

Cells occupied(const Layout& layout, const std::function<WidgetSize(NotchWidget)>& sizeOf,
               std::optional<NotchWidget> except) {
    Cells taken;
    // An empty `except` differs from every key, so no widget is left out then.
    for (auto entry = layout.cbegin(); entry != layout.cend(); ++entry)
        if (entry.key() != except)
            for (const GridSpot cell : cells(entry.value(), sizeOf(entry.key())))
                taken.insert(cell);
    return taken;
}

// Two passes are needed: stored spots are settled first, so that a widget without a usable spot
// cannot take one that belongs to a widget further down the list.
Resolved resolve(const WidgetOffers& offers, const QList<NotchWidget>& widgets, const Sizes& sizes,
                 const Layout& spots) {
    Resolved result;
    Cells taken;
    // Layout and taken cells must change together, since each later test relies on the cells of
    // all widgets settled before.
    auto settle = [&](NotchWidget widget, GridSpot spot) {
        result.layout.insert(widget, spot);
        for (const GridSpot cell : cells(spot, sizeIn(offers, sizes, widget)))
            taken.insert(cell);
    };

    QList<NotchWidget> waiting;
    for (const NotchWidget widget : widgets) {
        const auto stored = spots.constFind(widget);
        if (stored != spots.cend() && !result.layout.contains(widget) &&
            isFree(*stored, sizeIn(offers, sizes, widget), taken))
            settle(widget, *stored);
        else
            waiting.append(widget);
    }
    for (const NotchWidget widget : std::as_const(waiting)) {
        // A widget listed twice is put in `waiting` the second time, though it may already have
        // its spot.
        if (result.layout.contains(widget))
            continue;
        if (const auto spot = firstFree(sizeIn(offers, sizes, widget), taken))
            settle(widget, *spot);
        else
            result.homeless.append(widget);
    }
    return result;
}

// Works on a copy, so a failed move leaves the caller's layout usable. Widgets that do not overlap
// the target block keep their spots.
std::optional<Layout> place(const WidgetOffers& offers, NotchWidget widget, GridSpot spot, const Layout& layout,
                            const Sizes& sizes) {
    const WidgetSize size = sizeIn(offers, sizes, widget);
    if (!inside(spot, size))
        return std::nullopt;
    Layout moved = layout;
    moved.insert(widget, spot);

    const QList<GridSpot> block = cells(spot, size);
    QList<NotchWidget> displaced;
    for (const NotchWidget other : widgetsOf(layout))
        if (other != widget && overlaps(cells(layout.value(other), sizeIn(offers, sizes, other)), block))
            displaced.append(other);
    // Spot order decides who chooses a new place first; the stable sort keeps catalogue order for
    // widgets with equal spots.
    std::stable_sort(displaced.begin(), displaced.end(),
                     [&](NotchWidget a, NotchWidget b) { return layout.value(a) < layout.value(b); });
    // All displaced widgets leave before the first is placed again, so the cells they gave up are
    // open to each of them.
    for (const NotchWidget other : std::as_const(displaced))
        moved.remove(other);

    const auto sizeOf = [&](NotchWidget w) { return sizeIn(offers, sizes, w); };
    for (const NotchWidget other : std::as_const(displaced)) {
        // The occupied cells are worked out anew each time, so that this widget avoids the ones
        // just pushed aside. Distance is measured from its old spot.
        const auto to = nearestFree(sizeIn(offers, sizes, other), layout.value(other), occupied(moved, sizeOf));
        if (!to)
            return std::nullopt;
        moved.insert(other, *to);
    }
    return moved;
}

std::optional<Arrangement> filling(const WidgetOffers& offers, const QList<NotchWidget>& widgets) {
    // Every widget needs at least one cell, so more than 12 cannot fit. A repeated widget would
    // overwrite its own map entry while its cells were counted twice. An empty list passes and
    // gives an empty arrangement.
    if (widgets.size() > columnCount * rowCount || QSet<NotchWidget>(widgets.cbegin(), widgets.cend()).size() != widgets.size())
        return std::nullopt;
    FillingSearch search(offers, widgets);
    const std::optional<Choice> best = search.from(0, 0);
    if (!best)
        return std::nullopt;
    return Arrangement{best->sizes, best->layout};
}

QList<GridSeam> seams(const WidgetOffers& offers, const Layout& layout, const Sizes& sizes) {
    QList<GridSeam> result;
    const QList<NotchWidget> widgets = widgetsOf(layout);
    for (const NotchWidget left : widgets) {
        const GridSpot leftSpot = layout.value(left);
        const WidgetSize leftSize = sizeIn(offers, sizes, left);
        // No sum overflows: the right widget must start exactly there.
        if (leftSpot.col > columnCount)
            continue;
        // A left widget at column 1 that is two columns wide has its boundary at 3, so its
        // neighbour must start at column 3 in the same row.
        const int boundary = leftSpot.col + columns(leftSize);
        for (const NotchWidget right : widgets)
            if (right != left && layout.value(right) == GridSpot{boundary, leftSpot.row} &&
                rows(sizeIn(offers, sizes, right)) == rows(leftSize))
                result.append({left, right, boundary, leftSpot.row, rows(leftSize)});
    }
    std::stable_sort(result.begin(), result.end(), [](const GridSeam& a, const GridSeam& b) {
        return a.boundary != b.boundary ? a.boundary < b.boundary : a.row < b.row;
    });
    return result;
}

// The outer edges of the pair stay fixed and only the boundary between them moves. The result is
// empty when either widget is missing from the layout.
QList<int> stops(const WidgetOffers& offers, const GridSeam& seam, const Layout& layout, const Sizes& sizes) {
    const auto left = layout.constFind(seam.left);
    const auto right = layout.constFind(seam.right);
    if (left == layout.cend() || right == layout.cend())
        return {};
    const qint64 leftColumn = left->col;
    const qint64 rightEdge = qint64(right->col) + columns(sizeIn(offers, sizes, seam.right));
    // No size is wider than the grid, so only boundaries within that reach of
    // both edges can be stops.
    const qint64 first = std::max(leftColumn + 1, rightEdge - columnCount);
    // With the left widget at column 0 and the right edge at 6, the boundaries 1 to 5 are tested;
    // at 4 the left widget would need a width of 4 and the right one a width of 2.
    const qint64 last = std::min(rightEdge - 1, leftColumn + columnCount);
    QList<int> result;
    for (qint64 boundary = first; boundary <= last; ++boundary)
        if (footprintSize(offers, seam.left, int(boundary - leftColumn), seam.rows) &&
            footprintSize(offers, seam.right, int(rightEdge - boundary), seam.rows))
            result.append(int(boundary));
    return result;
}

GridSpot nearest(QPointF point, WidgetSize size) {
    // The last index allowed depends on the size, so the whole block stays inside: three columns
    // wide, it starts at column 3 at most.
    return {cellIndex(point.x(), columnPitch, columnCount - columns(size)),
            cellIndex(point.y(), rowPitch, rowCount - rows(size))};
}

std::optional<WidgetSize> footprintSize(const WidgetOffers& offers, NotchWidget widget, int width, int height) {
    for (const WidgetSize size : offers.sizes(widget))
        if (columns(size) == width && rows(size) == height)
            return size;
    return std::nullopt;
}

// Each size is tried at every spot before the next smaller one. Icon comes last and fills the
// single cells that remain.
QList<Block> emptyBlocks(const Cells& taken) {
    Cells covered = taken;
    QList<Block> blocks;
    for (const WidgetSize size : sizesLargestFirst)
        for (int col = 0; col < columnCount; ++col)
            for (int row = 0; row < rowCount; ++row)
                if (isFree({col, row}, size, covered)) {
                    blocks.append({{col, row}, size});
                    for (const GridSpot cell : cells({col, row}, size))
                        covered.insert(cell);
                }
    // The blocks do not overlap, so their spots differ and the sort needs no rule for ties.
    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.spot < b.spot; });
    return blocks;
}

}  // namespace kelto::PageGrid
