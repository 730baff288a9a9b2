/*
 * Builds a widget's frame from the column and row counts of its size; the widget itself matters
 * only at WideLarge.
 */
#include "model/notchview/WidgetFrame.h"

namespace kelto::WidgetFrame {

namespace {

constexpr qreal widgetFrameCellWidth = 67;
constexpr qreal widgetFrameColumnGap = 14;
constexpr qreal widgetFrameOneRowHeight = 59;
constexpr qreal widgetFrameTwoRowHeight = 129;

qreal wideHeight(NotchWidget widget) {
    switch (widget) {
    case NotchWidget::Shelf:
        return 203;
    case NotchWidget::Clipboard:
        return 225;
    case NotchWidget::Chat:
        return 215;
    default:
        return widgetFrameTwoRowHeight;
    }
}

}  // namespace

qreal width(WidgetSize size) {
    const int count = columns(size);
    // Gaps lie only between columns, so two columns give 2 * 67 + 14 = 148.
    return count * widgetFrameCellWidth + (count - 1) * widgetFrameColumnGap;
}

QSizeF size(NotchWidget widget, WidgetSize size) {
    if (size == WidgetSize::WideLarge)
        return {width(size), wideHeight(widget)};
    // Any row count other than one gets the two-row height.
    return {width(size), rows(size) == 1 ? widgetFrameOneRowHeight : widgetFrameTwoRowHeight};
}

}  // namespace kelto::WidgetFrame
