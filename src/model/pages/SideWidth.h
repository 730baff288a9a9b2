#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// How long each wing of the attached closed band is, relative to its
// standard length. Stored under "notchSideWidth" as its raw text.
enum class SideWidth {
    Narrow,  // "narrow"
    Normal,  // "normal"
    Wide,    // "wide"
    Wider,   // "wider"
};

// The cases in the order the settings offer them.
template <>
QList<SideWidth> allCases<SideWidth>();
QString toRaw(SideWidth width);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<SideWidth> fromRaw<SideWidth>(QStringView raw);
QString label(SideWidth width);

// The factor the wing length is multiplied by.
qreal factor(SideWidth width);

// The stored width; Normal when none or an unknown text is stored.
SideWidth currentSideWidth(const Defaults& defaults);

}  // namespace kelto
