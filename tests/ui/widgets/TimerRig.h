/*
 * Builds a focus timer on settings kept under a test home, with a clock that tests move by hand
 * and fakes for sound, haptics, sleep and process activities. Members are built from those
 * declared above them, so the order of declaration matters.
 */
#pragma once

#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/panel/NotchChrome.h"
#include "model/shell/HapticFeedback.h"
#include "model/timer/FocusTimer.h"
#include "platform/fake/FakeAlarmSound.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/fake/FakeSleepWatch.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "ui/widgets/timer/TimerContext.h"

namespace kelto::test {

// The focus timer over fresh settings on a manual clock, with the panel's
// view state, as the timer widget draws from them.
struct TimerRig {
    TestHome home;
    Defaults defaults{home.path(QStringLiteral("defaults.json")), plainCommandLine};
    ManualMotion motion;
    FakeHaptics haptics;
    HapticFeedback feedback{defaults, haptics};
    FakeAlarmSound sound;
    FakeSleepWatch sleep;
    FocusTimer timer{defaults, motion.clock, feedback, sound, sleep, [](const NotchAlert&) {}};
    FakeProcessActivities activities;
    NotchChrome chrome{defaults, motion.frames, motion.clock, feedback, activities};

    TimerContext context() {
        return {.timer = timer, .defaults = defaults, .chrome = chrome, .animator = motion.animator, .clock = motion.clock};
    }
    auto raw() { return RawDefaults(defaults); }
    // Reads the number as it is stored, without the limits the timer applies: a stored 1000
    // minutes comes back as 1000, though a run would last 720.
    qint64 stored(const char* key) { return raw().integer(QString::fromLatin1(key)); }
};

}  // namespace kelto::test
