/*
 * Reads the stored appearance text and converts it, falling back to System when nothing is stored
 * or no case matches.
 */
#include "model/pages/NotchAppearance.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

NotchAppearance currentNotchAppearance(const Defaults& defaults) {
    return fromRaw<NotchAppearance>(NotchSettings::appearance.found(defaults).value_or(QString()))
        .value_or(NotchAppearance::System);
}

}  // namespace kelto
