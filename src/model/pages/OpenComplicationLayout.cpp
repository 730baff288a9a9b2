#include "model/pages/OpenComplicationLayout.h"

#include "core/Defaults.h"
#include "core/settings/SlotSettings.h"

namespace kelto::OpenComplicationLayout {

void migrate(Defaults& defaults) {
    const QVariant stored = defaults.storedValue(SlotSettings::retiredOpenLayout.name());
    if (!stored.isValid())
        return;
    if (stored.typeId() == QMetaType::QString && stored.toString() == QLatin1String("oneLarge"))
        SlotSettings::large.set(defaults, QStringLiteral("openLeft"), true);
    SlotSettings::retiredOpenLayout.remove(defaults);
}

}  // namespace kelto::OpenComplicationLayout
