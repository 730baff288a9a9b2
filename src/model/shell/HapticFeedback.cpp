/*
 * Reads the setting at each call, so a change applies from the next feedback on.
 */
#include "model/shell/HapticFeedback.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

namespace kelto {

void HapticFeedback::give(HapticTiming timing) {
    if (NotchSettings::haptics.value(m_defaults))
        m_haptics.perform(HapticPattern::Alignment, timing);
}

}  // namespace kelto
