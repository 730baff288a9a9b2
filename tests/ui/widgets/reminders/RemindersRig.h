#pragma once

#include "core/Defaults.h"
#include "model/panel/NotchChrome.h"
#include "model/shell/HapticFeedback.h"
#include "model/widgetdata/NotchReminders.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeEventStore.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "ui/widgets/reminders/RemindersContext.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace kelto::test {

// The reminders store over task lists held in memory, on a manual clock,
// with the panel's view state, as the reminders views draw from them. It
// notes the applications and settings panes the views open and each time
// the keyboard is handed back.
struct RemindersRig {
    TestHome home;
    Defaults defaults{home.path(QStringLiteral("defaults.json")), plainCommandLine};
    ManualMotion motion;
    FakeHaptics haptics;
    HapticFeedback feedback{defaults, haptics};
    FakeEventStore store;
    NotchReminders reminders{store, feedback};
    FakeProcessActivities activities;
    NotchChrome chrome{defaults, motion.frames, motion.clock, feedback, activities};
    FakeAppDirectory applications;
    FakeWorkspace workspace;
    int released = 0;

    RemindersRig() {
        motion.clock.setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc()));
        applications.install(QStringLiteral("com.apple.reminders"), {QStringLiteral("Erinnerungen"), {}, {}});
    }

    RemindersContext context() {
        return {.reminders = reminders,
                .chrome = chrome,
                .workspace = workspace,
                .applications = applications,
                .animator = motion.animator,
                .clock = motion.clock,
                .releaseKeyboard = [this] { ++released; }};
    }

    static void settle() {
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    }

    // `count` open reminders "t0", "t1", … due an hour apart from tomorrow
    // on, read by the store.
    void load(int count, EventStore::Access access = EventStore::Access::FullAccess) {
        QList<EventStore::Task> tasks;
        for (int index = 0; index < count; ++index)
            tasks << EventStore::Task{QStringLiteral("t%1").arg(index), QStringLiteral("Aufgabe %1").arg(index),
                                      motion.clock.now().addDays(1).addSecs(3600 * index), QColor(Qt::yellow)};
        store.setTasks(tasks);
        store.setAccess(access);
        reminders.reload();
        settle();
    }

    // Lets the tick's quarter second pass and the store answer.
    void passTick() {
        motion.clock.advance(0.3);
        settle();
    }
};

}  // namespace kelto::test
