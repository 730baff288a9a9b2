#pragma once

#include "platform/SleepWatch.h"

namespace kelto {

// The machine's sleep driven by hand: wake() reports a wake-up, only while
// watched, as the real watch hears nothing while nobody watches.
class FakeSleepWatch : public SleepWatch {
    Q_OBJECT

public:
    void sleep() {
        if (watcherCount() > 0)
            Q_EMIT aboutToSleep();
    }
    void wake() {
        if (watcherCount() > 0)
            Q_EMIT woke();
    }

protected:
    void watchingStarted() override {}
    void watchingStopped() override {}
};

}  // namespace kelto
