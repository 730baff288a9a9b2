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

// The cases in the order the settings offer them.
template <>
QList<RezirBackground> allCases<RezirBackground>();
QString toRaw(RezirBackground background);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<RezirBackground> fromRaw<RezirBackground>(QStringView raw);
QString label(RezirBackground background);
// The opaque sRGB swatch of the case.
QColor color(RezirBackground background);

}  // namespace kelto
