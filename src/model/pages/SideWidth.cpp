/*
 * Reads the stored side width and turns a width into a length factor, with Normal and 1.0 as the
 * fallbacks.
 */
#include "model/pages/SideWidth.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

qreal factor(SideWidth width) {
    switch (width) {
    case SideWidth::Narrow: return 0.8;
    case SideWidth::Normal: return 1.0;
    case SideWidth::Wide: return 1.3;
    case SideWidth::Wider: return 1.6;
    }
    // Reached only by a value outside the enum, as each case returns.
    return 1.0;
}

SideWidth currentSideWidth(const Defaults& defaults) {
    const std::optional<QString> stored = NotchSettings::sideWidth.found(defaults);
    if (!stored)
        return SideWidth::Normal;
    return fromRaw<SideWidth>(*stored).value_or(SideWidth::Normal);
}

}  // namespace kelto
