#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

#include <QImage>
#include <QSizeF>

namespace kelto {

// What the widget sheet needs of the view layer: the room a freshly made
// view of a kind asks for at a size, and the grid of every kind at every
// size drawn off-screen. The grid is built first and drawn a little later,
// so live views have a moment to fill in.
class WidgetSheetDrawing {
public:
    virtual ~WidgetSheetDrawing() = default;

    // The size a view of `widget` made at `size` asks for, in points; the
    // view is dropped again.
    virtual QSizeF need(NotchWidget widget, WidgetSize size) = 0;
    virtual void buildGrid() = 0;
    // The built grid as an image; a null image when none could be made.
    virtual QImage gridPicture() = 0;
};

}  // namespace kelto
