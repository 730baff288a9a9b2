#pragma once

#include "core/Clock.h"
#include "model/controls/HighAlert.h"
#include "platform/fake/FakeIdleInhibitor.h"
#include "platform/fake/FakeSleepWatch.h"

namespace kelto::test {

// A keep-awake switch over a fake idle hold and sleep watch, in virtual time.
struct HighAlertRig {
    explicit HighAlertRig(QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC)) : clock(start) {}

    ManualClock clock;
    FakeIdleInhibitor inhibitor;
    FakeSleepWatch sleep;
    HighAlert alert{inhibitor, clock, sleep};
};

}  // namespace kelto::test
