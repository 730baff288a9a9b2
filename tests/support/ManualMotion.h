#pragma once

#include "core/Clock.h"
#include "core/FrameClock.h"
#include "ui/kit/Animator.h"

namespace kelto::test {

// The views' animations in virtual time: frames come as the clock is
// advanced, 16 ms apart.
struct ManualMotion {
    ManualClock clock;
    FrameClock frames{clock};
    Animator animator{frames, clock};
};

}  // namespace kelto::test
