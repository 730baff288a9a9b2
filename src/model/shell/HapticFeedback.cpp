#include "model/shell/HapticFeedback.h"

#include "core/Defaults.h"
#include "platform/Platform.h"

namespace kelto {

void giveHapticFeedback(const Defaults& defaults, HapticTiming timing) {
    if (defaults.boolean(QStringLiteral("notchHaptics")) && Platform::has<Haptics>())
        Platform::get<Haptics>().perform(HapticPattern::Alignment, timing);
}

}  // namespace kelto
