#pragma once

#include "core/Clock.h"
#include "core/FrameClock.h"
#include "ui/kit/Animator.h"

namespace kelto::test {

// The views' animations in virtual time: frames come as the clock is
// advanced, 16 ms apart. Motion counts as reduced while `reduced` is set.
struct ManualMotion {
    ManualClock clock;
    FrameClock frames{clock};
    bool reduced = false;
    Animator animator{frames, clock, [this] { return reduced; }};
};

}  // namespace kelto::test
