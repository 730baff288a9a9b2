#pragma once

#include "platform/Haptics.h"

namespace kelto {

class Defaults;

// The one feedback the notch gives (opening, pinning, a page landing, a
// drop, an alert, the timer): the alignment pattern, only while
// "notchHaptics" is on.
class HapticFeedback {
public:
    HapticFeedback(const Defaults& defaults, Haptics& haptics) : m_defaults(defaults), m_haptics(haptics) {}

    void give(HapticTiming timing = HapticTiming::Now);

private:
    const Defaults& m_defaults;
    Haptics& m_haptics;
};

}  // namespace kelto
