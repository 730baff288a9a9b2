#pragma once

namespace kelto {

class Animator;
class Clock;
class HighAlert;

// What the keep-awake widget shows and drives. The switch must outlive the
// views.
struct HighAlertContext {
    HighAlert& highAlert;
    const Clock& clock;
    Animator& animator;
};

}  // namespace kelto
