#pragma once

namespace kelto {

class Animator;
class SystemControls;

// What the system controls widget shows and drives. The controls must
// outlive the views.
struct ControlsContext {
    SystemControls& controls;
    Animator& animator;
};

}  // namespace kelto
