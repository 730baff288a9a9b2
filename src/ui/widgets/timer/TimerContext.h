#pragma once

namespace kelto {

class Animator;
class Clock;
class Defaults;
class FocusTimer;
class NotchChrome;

// What the timer widget shows and drives. They must outlive the views.
struct TimerContext {
    FocusTimer& timer;
    // The lengths of the two phases, the next phase and the sound switch.
    Defaults& defaults;
    // The panel's view state: the duration editor keeps the card open.
    NotchChrome& chrome;
    Animator& animator;
    const Clock& clock;
};

}  // namespace kelto
