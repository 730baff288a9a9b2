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
struct RawCases<SideWidth> {
    static constexpr RawCase<SideWidth> table[] = {
        {SideWidth::Narrow, "narrow", QT_TRID_NOOP("Schmal")},
        {SideWidth::Normal, "normal", QT_TRID_NOOP("Normal")},
        {SideWidth::Wide, "wide", QT_TRID_NOOP("Breit")},
        {SideWidth::Wider, "wider", QT_TRID_NOOP("Sehr breit")},
    };
};

// The factor the wing length is multiplied by.
qreal factor(SideWidth width);

// The stored width; Normal when none or an unknown text is stored.
SideWidth currentSideWidth(const Defaults& defaults);

}  // namespace kelto
