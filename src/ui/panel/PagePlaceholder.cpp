/*
 * Draws a page without its real widgets: the page's resolved layout gives each tile its cell, the
 * sizes give its span, and tileFrame() turns both into a rectangle inside the grid.
 */
#include "ui/panel/PagePlaceholder.h"

#include "model/pages/NotchPage.h"
#include "model/pages/PageGrid.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileBackground.h"

#include <QPainter>

namespace kelto {

namespace {

// Room between neighbouring tiles, taken from each cell's far side.
constexpr qreal tileGap = 6;
constexpr qreal tileRadius = 16;
constexpr qreal namePadding = 10;
constexpr TextStyle nameStyle = TextStyle(12, QFont::DemiBold).withMinimumScale(0.8);

}  // namespace

// Only one gap is taken off however many cells are covered, so a tile two columns wide is two
// pitches less 6 and also fills the room between its own cells.
QRectF PagePlaceholder::tileFrame(const QRectF& grid, int column, int row, int columns, int rows) {
    return {grid.left() + column * PageGrid::columnPitch, grid.top() + row * PageGrid::rowPitch,
            columns * PageGrid::columnPitch - tileGap, rows * PageGrid::rowPitch - tileGap};
}

void PagePlaceholder::paint(QPainter& painter, const QRectF& grid, const NotchPage& page) {
    const PageGrid::Resolved resolved = page.resolved();
    const PageGrid::Sizes sizes = NotchPage::allSizes(page.widgets, page.sizes);
    for (auto it = resolved.layout.cbegin(); it != resolved.layout.cend(); ++it) {
        const WidgetSize size = PageGrid::sizeIn(sizes, it.key());
        const QRectF tile = tileFrame(grid, it.value().col, it.value().row, columns(size), rows(size));
        TileBackground::paint(painter, tile, TileShape::rounded(tileRadius));
        // The inset is horizontal only, so the name has the tile's full height to be placed in.
        nameStyle.drawLine(painter, tile.adjusted(namePadding, 0, -namePadding, 0), label(it.key()),
                           QColor(255, 255, 255, 170));
    }
}

}  // namespace kelto
