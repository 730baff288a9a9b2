#pragma once

#include "platform/Haptics.h"

namespace kelto {

// Linux desktops offer no haptic feedback to programs: nothing is played.
class LinuxHaptics : public Haptics {
public:
    bool isAvailable() const override { return false; }
    void perform(HapticPattern, HapticTiming) override {}
};

}  // namespace kelto
