/*
 * Answers from its arguments alone and keeps no state; the stored choice can only add to the
 * desktop's setting, so a desktop that reduces motion stays reduced whatever is stored.
 */
#include "model/panel/NotchMotion.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/shell/MotionPreference.h"
#include "platform/DesktopMotion.h"

namespace kelto::NotchMotion {

bool reduced(const Defaults& defaults, bool desktopReducesMotion) {
    const std::optional<QString> stored = NotchSettings::motion.found(defaults);
    // A missing value, or one that reads as another preference, falls through.
    if (stored && fromRaw<MotionPreference>(*stored) == MotionPreference::Reduced)
        return true;
    return desktopReducesMotion;
}

bool reduced(const Defaults& defaults, const DesktopMotion& desktop) {
    return reduced(defaults, desktop.reduceMotion());
}

std::optional<Animation> hover(bool pageStripMoving) {
    if (pageStripMoving)
        return std::nullopt;
    return Animation{150, QEasingCurve::OutQuad};
}

}  // namespace kelto::NotchMotion
