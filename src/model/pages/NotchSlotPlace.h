#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// The six places beside the notch that hold a small live indicator: two
// beside the closed notch, four beside the open card. The raw text is the
// case name; per-place settings are "notchSlot.", "notchSlotAuto." and
// "notchSlotLarge." followed by it.
enum class NotchSlotPlace {
    ClosedLeft,
    ClosedRight,
    OpenLeft,
    OpenRight,
    OpenLeftInner,
    OpenRightInner,
};

// Each case with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<NotchSlotPlace> {
    static constexpr RawCase<NotchSlotPlace> table[] = {
        {NotchSlotPlace::ClosedLeft, "closedLeft", QT_TRID_NOOP("Links")},
        {NotchSlotPlace::ClosedRight, "closedRight", QT_TRID_NOOP("Rechts")},
        {NotchSlotPlace::OpenLeft, "openLeft", QT_TRID_NOOP("Links außen")},
        {NotchSlotPlace::OpenRight, "openRight", QT_TRID_NOOP("Rechts außen")},
        {NotchSlotPlace::OpenLeftInner, "openLeftInner", QT_TRID_NOOP("Links innen")},
        {NotchSlotPlace::OpenRightInner, "openRightInner", QT_TRID_NOOP("Rechts innen")},
    };
};

// Whether the place lies left of the notch.
bool isLeading(NotchSlotPlace place);

// Earlier versions stored the pseudo-kind "automatic" in the outer places;
// now a place holds a real kind and a separate automatic flag. Rewrites
// such places once per launch, before anything reads the side-slot keys.
void migrateAutomaticSlotPlaces(Defaults& defaults);

}  // namespace kelto
