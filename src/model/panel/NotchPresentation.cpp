/*
 * Reads the stored presentation and combines it with whether the display has a camera housing to
 * tell if the notch floats.
 */
#include "model/panel/NotchPresentation.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

NotchPresentation currentNotchPresentation(const Defaults& defaults) {
    const std::optional<QString> stored = NotchSettings::presentation.found(defaults);
    if (!stored)
        return NotchPresentation::Automatic;
    return fromRaw<NotchPresentation>(*stored).value_or(NotchPresentation::Automatic);
}

bool usesIsland(NotchPresentation presentation, bool hasHardware) {
    switch (presentation) {
    case NotchPresentation::Automatic: return !hasHardware;
    case NotchPresentation::Notch: return false;
    case NotchPresentation::Island: return true;
    }
    // Reached only with a value that matches no enumerator; the notch then counts as attached.
    return false;
}

}  // namespace kelto
