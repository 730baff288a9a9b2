#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>

namespace kelto {

// The groups the gallery of side-place kinds shows, in this order.
enum class NotchSlotGroup {
    Agents,  // "agents"
    Time,    // "time"
    Day,     // "day"
    Mac,     // "mac"
};

// Each group with its raw text and its title in the gallery, in order.
template <>
struct RawCases<NotchSlotGroup> {
    static constexpr RawCase<NotchSlotGroup> table[] = {
        {NotchSlotGroup::Agents, "agents", QT_TRID_NOOP("Agenten")},
        {NotchSlotGroup::Time, "time", QT_TRID_NOOP("Zeit")},
        {NotchSlotGroup::Day, "day", QT_TRID_NOOP("Tag & Welt")},
        {NotchSlotGroup::Mac, "mac", QT_TRID_NOOP("Mac")},
    };
};

}  // namespace kelto
