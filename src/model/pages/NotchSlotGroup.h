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

template <>
QList<NotchSlotGroup> allCases<NotchSlotGroup>();
// The group's title in the interface language.
QString label(NotchSlotGroup group);

}  // namespace kelto
