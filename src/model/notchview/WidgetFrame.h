#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

#include <QSizeF>

namespace kelto {

// The room in points that a widget has on a page at one of its sizes: cells
// 67 wide with 14 between columns, one row 59 high and two rows 129. The
// shelf, the clipboard and the chat list more than two rows of the card
// hold, so at the wide large size they are taller than the grid's two rows.
namespace WidgetFrame {

qreal width(WidgetSize size);
QSizeF size(NotchWidget widget, WidgetSize size);

}  // namespace WidgetFrame
}  // namespace kelto
