#pragma once

#include "model/pages/GridSpot.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

#include <QRectF>
#include <QSizeF>

namespace kelto {

// Where a widget lies on its page, in points: blocks start every 81 points
// across and 70 down and leave gaps of 14 and 11 between them; a block is
// 59 high for one row and 129 for two. The wide shelf, clipboard and chat
// are drawn taller than their block.
namespace WidgetFrame {

constexpr qreal columnGap = 14;
constexpr qreal gridWidth = 472;
constexpr qreal oneRowHeight = 59;
constexpr qreal twoRowHeight = 129;

// The width of a block of `size`.
qreal width(WidgetSize size);
// The block of cells of `size` placed at `spot`, from the grid's top-left.
QRectF block(GridSpot spot, WidgetSize size);
// The room a widget of this kind gets at this size.
QSizeF size(NotchWidget widget, WidgetSize size);

}  // namespace WidgetFrame
}  // namespace kelto
