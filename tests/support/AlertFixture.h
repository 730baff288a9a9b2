#pragma once

#include "core/Clock.h"
#include "core/Defaults.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/AlertScheduler.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeHaptics.h"
#include "support/TestHome.h"

#include <QList>

namespace kelto::test {

// An alert centre on a manual clock and the settings of a fresh home, with
// fake haptics.
struct AlertFixture {
    AlertFixture();

    // Every alert posted so far: the shown one first, then the waiting ones.
    QList<NotchAlert> posted() const;

    TestHome home;
    ManualClock clock;
    AlertScheduler scheduler{clock};
    Defaults defaults;
    FakeHaptics haptics;
    HapticFeedback feedback{defaults, haptics};
    AlertCenter alerts{scheduler, feedback};
};

}  // namespace kelto::test
