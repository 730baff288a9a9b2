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

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<WidgetSize> {
    static constexpr RawCase<WidgetSize> table[] = {
        {WidgetSize::Icon, "icon", QT_TRID_NOOP("Symbol")},
        {WidgetSize::HalfSmall, "halfSmall", QT_TRID_NOOP("Halb klein")},
        {WidgetSize::TallHalf, "tallHalf", QT_TRID_NOOP("Klein halb")},
        {WidgetSize::Small, "small", QT_TRID_NOOP("Klein")},
        {WidgetSize::Large, "large", QT_TRID_NOOP("Groß")},
        {WidgetSize::LargeMedium, "largeMedium", QT_TRID_NOOP("Groß mittelbreit")},
        {WidgetSize::WideLarge, "wideLarge", QT_TRID_NOOP("Breit groß")},
    };
};

int columns(WidgetSize size);
int rows(WidgetSize size);
int cellCount(WidgetSize size);
// One row high: icon and halfSmall.
bool isFlat(WidgetSize size);
// At least three columns and two rows: large, largeMedium and wideLarge.
bool isLarge(WidgetSize size);

inline size_t qHash(WidgetSize size, size_t seed = 0) noexcept { return ::qHash(int(size), seed); }

}  // namespace kelto
