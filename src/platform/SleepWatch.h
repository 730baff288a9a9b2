#pragma once

#include "platform/WatchedService.h"

namespace kelto {

// The machine's sleep (suspend, hibernation): a notice each time it wakes.
// While the machine sleeps the steady clock (CLOCK_MONOTONIC) and the event
// loop's timers stand still, and the wall and boot clocks run on; a timer
// meant to fire at a time of those two is started anew on woke(). Reports
// only while watched. Main thread only.
class SleepWatch : public WatchedService {
    Q_OBJECT

public:
    using WatchedService::WatchedService;

Q_SIGNALS:
    // Emitted while watched: the machine is about to sleep.
    void aboutToSleep();
    // Emitted while watched: the machine has just woken from sleep.
    void woke();
};

}  // namespace kelto
