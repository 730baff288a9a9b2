#pragma once

#include "core/RawEnum.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The seven sizes a widget can take on a page. Each covers a block of the
// page grid (rows × columns); pages store a size by its raw text, the case
// name. The cases run from the smallest block to the largest.
enum class WidgetSize {
    Icon,         // "icon": 1 × 1
    HalfSmall,    // "halfSmall": 1 × 2
    TallHalf,     // "tallHalf": 2 × 1
    Small,        // "small": 2 × 2
    Large,        // "large": 2 × 3
    LargeMedium,  // "largeMedium": 2 × 4
    WideLarge,    // "wideLarge": 2 × 6
};

template <>
QList<WidgetSize> allCases<WidgetSize>();
QString toRaw(WidgetSize size);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<WidgetSize> fromRaw<WidgetSize>(QStringView raw);
QString label(WidgetSize size);

int columns(WidgetSize size);
int rows(WidgetSize size);
int cellCount(WidgetSize size);
// One row high: icon and halfSmall.
bool isFlat(WidgetSize size);
// At least three columns and two rows: large, largeMedium and wideLarge.
bool isLarge(WidgetSize size);

inline size_t qHash(WidgetSize size, size_t seed = 0) noexcept { return ::qHash(int(size), seed); }

}  // namespace kelto
