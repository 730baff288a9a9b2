#include "model/shell/HapticFeedback.h"

#include "core/Defaults.h"

namespace kelto {

void HapticFeedback::give(HapticTiming timing) {
    if (m_defaults.boolean(QStringLiteral("notchHaptics")))
        m_haptics.perform(HapticPattern::Alignment, timing);
}

}  // namespace kelto
