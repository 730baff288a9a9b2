#pragma once

#include <QRectF>

class QPainter;

namespace kelto {

struct NotchPage;

// A page of the card drawn as its grid of widget tiles, each tile at its
// place and size and named after its widget, until the widgets draw
// themselves. `grid` is the page's visible area, 484 points wide.
namespace PagePlaceholder {

// The tile of a widget covering `columns` × `rows` cells from the cell at
// `column`, `row`, inside `grid`.
QRectF tileFrame(const QRectF& grid, int column, int row, int columns, int rows);

void paint(QPainter& painter, const QRectF& grid, const NotchPage& page);

}  // namespace PagePlaceholder
}  // namespace kelto
