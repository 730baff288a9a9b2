#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// How the notch is drawn. Stored under "notchPresentation" as its raw text.
enum class NotchPresentation {
    Automatic,  // "automatic": attached where the display has a camera housing, else an island
    Notch,      // "notch": always attached to the edge
    Island,     // "island": always floating away from the edge
};

// Each case with its raw text, in the order the settings offer them.
template <>
struct RawCases<NotchPresentation> {
    static constexpr RawCase<NotchPresentation> table[] = {
        {NotchPresentation::Automatic, "automatic"},
        {NotchPresentation::Notch, "notch"},
        {NotchPresentation::Island, "island"},
    };
};

// The stored presentation; Automatic when none or an unknown text is stored.
NotchPresentation currentNotchPresentation(const Defaults& defaults);

// Whether the notch floats as an island on a display with (or without) a
// camera housing.
bool usesIsland(NotchPresentation presentation, bool hasHardware);

}  // namespace kelto
