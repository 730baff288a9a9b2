#pragma once

#include "platform/Haptics.h"

namespace kelto {

class Defaults;

// The one feedback the notch gives (opening, pinning, a page landing, a
// drop, an alert, the timer): the alignment pattern, only while
// "notchHaptics" is on and a haptics service is installed.
void giveHapticFeedback(const Defaults& defaults, HapticTiming timing = HapticTiming::Now);

}  // namespace kelto
