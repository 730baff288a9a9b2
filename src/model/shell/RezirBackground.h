#pragma once

#include "core/RawEnum.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The background behind the mascot picture on the appearance settings page.
// Stored under "tormelRezirBackground" as its raw text; "white" by default.
enum class RezirBackground {
    White,   // "white"
    Black,   // "black"
    Pink,    // "pink"
    Red,     // "red"
    Blue,    // "blue"
    Yellow,  // "yellow"
};

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<RezirBackground> {
    static constexpr RawCase<RezirBackground> table[] = {
        {RezirBackground::White, "white", QT_TRID_NOOP("Weiß")},
        {RezirBackground::Black, "black", QT_TRID_NOOP("Schwarz")},
        {RezirBackground::Pink, "pink", QT_TRID_NOOP("Rosa")},
        {RezirBackground::Red, "red", QT_TRID_NOOP("Rot")},
        {RezirBackground::Blue, "blue", QT_TRID_NOOP("Blau")},
        {RezirBackground::Yellow, "yellow", QT_TRID_NOOP("Gelb")},
    };
};

// The opaque sRGB swatch of the case.
QColor color(RezirBackground background);

}  // namespace kelto
