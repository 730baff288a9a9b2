/*
 * Converts grid spots and sizes into points for drawing.
 */
#include "model/pages/WidgetFrame.h"

#include "model/pages/PageGrid.h"

namespace kelto {

// Each column brings its pitch, and the gap after the last one is taken off: two columns give 2 ×
// 81 − 14 = 148, six give the grid width of 472.
qreal WidgetFrame::width(WidgetSize size) { return columns(size) * PageGrid::columnPitch - columnGap; }

QRectF WidgetFrame::block(GridSpot spot, WidgetSize size) {
    return {spot.col * PageGrid::columnPitch, spot.row * PageGrid::rowPitch, width(size),
            rows(size) == 1 ? oneRowHeight : twoRowHeight};
}

QSizeF WidgetFrame::size(NotchWidget widget, WidgetSize size) {
    const QSizeF blockSize = block({0, 0}, size).size();
    // Only WideLarge has special heights; the width stays that of the block.
    if (size != WidgetSize::WideLarge)
        return blockSize;
    switch (widget) {
    case NotchWidget::Shelf: return {blockSize.width(), 203};
    case NotchWidget::Clipboard: return {blockSize.width(), 225};
    case NotchWidget::Chat: return {blockSize.width(), 215};
    default: return blockSize;
    }
}

}  // namespace kelto
