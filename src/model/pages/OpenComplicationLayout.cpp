#include "model/pages/OpenComplicationLayout.h"

#include "core/Defaults.h"

namespace kelto::OpenComplicationLayout {

void migrate(Defaults& defaults) {
    const QString key = QStringLiteral("notchOpenComplicationLayout");
    const QVariant stored = defaults.storedValue(key);
    if (!stored.isValid())
        return;
    if (stored.typeId() == QMetaType::QString && stored.toString() == QLatin1String("oneLarge"))
        defaults.set(QStringLiteral("notchSlotLarge.openLeft"), true);
    defaults.remove(key);
}

}  // namespace kelto::OpenComplicationLayout
