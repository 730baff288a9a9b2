/*
 * Moves a retired layout choice into the slot settings, removing the old key last, so that a
 * repeated run stops at the first check.
 */
#include "model/pages/OpenComplicationLayout.h"

#include "core/Defaults.h"
#include "core/settings/SlotSettings.h"

namespace kelto::OpenComplicationLayout {

void migrate(Defaults& defaults) {
    if (!SlotSettings::retiredOpenLayout.isStored(defaults))
        return;
    if (SlotSettings::retiredOpenLayout.value(defaults) == QLatin1String("oneLarge"))
        SlotSettings::large.set(defaults, QStringLiteral("openLeft"), true);
    SlotSettings::retiredOpenLayout.remove(defaults);
}

}  // namespace kelto::OpenComplicationLayout
