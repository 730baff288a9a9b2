/*
 * Gives the gallery groups their order and their titles; both lists are written by hand, so a new
 * group needs an entry in allCases() and in label().
 */
#include "model/pages/NotchSlotGroup.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<NotchSlotGroup> allCases<NotchSlotGroup>() {
    return {NotchSlotGroup::Agents, NotchSlotGroup::Time, NotchSlotGroup::Day, NotchSlotGroup::Mac};
}

QString label(NotchSlotGroup group) {
    switch (group) {
    case NotchSlotGroup::Agents: return L("Agenten");
    case NotchSlotGroup::Time: return L("Zeit");
    case NotchSlotGroup::Day: return L("Tag & Welt");
    case NotchSlotGroup::Mac: return L("Mac");
    }
    return {};
}

}  // namespace kelto
