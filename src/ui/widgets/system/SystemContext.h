#pragma once

namespace kelto {

class Animator;
class SystemMonitor;

// What the system widget draws from. The monitor must outlive the views.
struct SystemContext {
    SystemMonitor& monitor;
    Animator& animator;
};

}  // namespace kelto
