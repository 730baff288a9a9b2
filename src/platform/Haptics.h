#pragma once

#include "platform/PlatformService.h"

namespace kelto {

// The feedback patterns a haptic device can play.
enum class HapticPattern { Generic, Alignment, LevelChange };

// When the feedback is played: at once, or when the next frame has been drawn.
enum class HapticTiming { Now, DrawCompleted };

// Haptic feedback on a pointing device that supports it.
class Haptics : public PlatformService {
    Q_OBJECT

public:
    // Whether this machine can give haptic feedback at all.
    bool isAvailable() const override = 0;

    // Plays `pattern`; does nothing where no haptic device exists.
    virtual void perform(HapticPattern pattern, HapticTiming timing) = 0;
};

}  // namespace kelto
