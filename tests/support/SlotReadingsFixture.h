#pragma once

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/slots/SlotReadings.h"
#include "platform/fake/FakePlatform.h"

#include <QTemporaryDir>

namespace kelto::test {

// The side places' shared readings over fakes, a manual clock, a pool of
// its own and settings in a temporary folder.
struct SlotReadingsFixture {
    SlotReadingsFixture();
    ~SlotReadingsFixture();

    QTemporaryDir folder;
    ManualClock clock;
    WorkPool pool{QStringLiteral("slot-readings-fixture"), 2};
    FakePlatform platform;
    Defaults defaults;
    SlotReadings readings;

    FakeMachineStats& stats() { return platform.machineStats(); }
};

}  // namespace kelto::test
