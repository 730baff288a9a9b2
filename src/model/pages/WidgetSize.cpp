/*
 * Derives a widget's place on the grid from its size: columns come from a table, rows from whether
 * the size is flat, and the cell count is their product, so wideLarge covers 6 × 2 = 12 cells.
 */
#include "model/pages/WidgetSize.h"

namespace kelto {

int columns(WidgetSize size) {
    switch (size) {
    case WidgetSize::Icon: return 1;
    case WidgetSize::HalfSmall: return 2;
    case WidgetSize::TallHalf: return 1;
    case WidgetSize::Small: return 2;
    case WidgetSize::Large: return 3;
    case WidgetSize::LargeMedium: return 4;
    case WidgetSize::WideLarge: return 6;
    }
    return 1;
}

int rows(WidgetSize size) { return isFlat(size) ? 1 : 2; }

int cellCount(WidgetSize size) { return columns(size) * rows(size); }

bool isFlat(WidgetSize size) { return size == WidgetSize::Icon || size == WidgetSize::HalfSmall; }

bool isLarge(WidgetSize size) {
    return size == WidgetSize::Large || size == WidgetSize::LargeMedium || size == WidgetSize::WideLarge;
}

}  // namespace kelto
