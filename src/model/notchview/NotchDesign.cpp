/*
 * Gives each notch design its description and its family, liquid or smoked, and reads and migrates
 * the stored choice through the raw texts of the enum's table.
 */
#include "model/notchview/NotchDesign.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

QString detail(NotchDesign design) {
    switch (design) {
    case NotchDesign::Black: return L("Reines Schwarz, wie die Hardware-Notch");
    case NotchDesign::LiquidGlass: return L("Apples klares Glas, die Farben dahinter weich");
    case NotchDesign::LiquidFade: return L("Oben Schwarz, nach unten in Liquid Glass auslaufend");
    case NotchDesign::Smoke: return L("Oben Schwarz, nach unten in farbiges Glas auslaufend");
    case NotchDesign::ClearSmoke: return L("Oben Schwarz, nach unten in klares Glas auslaufend");
    }
    // Reached only by a value outside the enum, since each design returns from the switch.
    return {};
}

bool isLiquid(NotchDesign design) { return design == NotchDesign::LiquidGlass || design == NotchDesign::LiquidFade; }

bool isSmoke(NotchDesign design) { return design == NotchDesign::Smoke || design == NotchDesign::ClearSmoke; }

NotchDesign currentNotchDesign(const Defaults& defaults) {
    return fromRaw<NotchDesign>(NotchSettings::design.found(defaults).value_or(QString())).value_or(NotchDesign::Black);
}

// Writes only when the stored value is a string equal to "clearGlass". Afterwards it reads
// "glass", so a second run changes nothing, and any other stored value stays as it is.
void migrateNotchDesign(Defaults& defaults) {
    const QVariant stored = NotchSettings::design.storedForm(defaults);
    if (stored.typeId() == QMetaType::QString && stored.toString() == toRaw(NotchDesign::ClearSmoke))
        NotchSettings::design.set(defaults, toRaw(NotchDesign::Smoke));
}

}  // namespace kelto
