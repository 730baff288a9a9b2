#pragma once

#include "model/widgetdata/NotchCalendar.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeEventStore.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/ManualMotion.h"
#include "support/QueuedWork.h"
#include "ui/widgets/calendar/CalendarContext.h"

#include <QColor>
#include <QDateTime>

namespace kelto::test {

// The calendar store over calendars held in memory, on a manual clock set
// to a local time, with a desktop that records what the views open.
struct CalendarRig {
    ManualMotion motion;
    FakeEventStore store;
    NotchCalendar calendar{store, motion.clock, false};
    FakeWorkspace workspace;
    FakeAppDirectory applications;

    explicit CalendarRig(const QDateTime& now = QDateTime(QDate(2026, 3, 10), QTime(12, 0))) {
        motion.clock.setNow(now);
        applications.install(QStringLiteral("com.apple.iCal"), {QStringLiteral("Kalender"), {}, {}});
    }

    CalendarContext context() {
        return {.calendar = calendar,
                .workspace = workspace,
                .applications = applications,
                .animator = motion.animator,
                .clock = motion.clock};
    }

    // Reloads with these calendars and lets every answer in.
    void load(QList<EventStore::Event> events, EventStore::Access access = EventStore::Access::FullAccess) {
        store.setAccess(access);
        store.setEvents(std::move(events));
        calendar.reload();
        settle();
    }
    // Lets the store's answers in: each round answers what the one before
    // asked (the access, then the events).
    static void settle() {
        for (int round = 0; round < 3; ++round)
            runQueuedCalls();
    }

    int calendarLaunches() const {
        int count = 0;
        for (const FakeAppDirectory::Launch& launch : applications.launches())
            count += launch.appId == QStringLiteral("com.apple.iCal");
        return count;
    }
};

inline EventStore::Event timed(const QString& title, const QDateTime& start, int minutes,
                               const QColor& color = QColor(Qt::darkBlue), const QUrl& url = {}) {
    return {title, title, start, start.addSecs(minutes * 60), false, color, url, {}, {}};
}

inline EventStore::Event allDay(const QString& title, const QDate& first, int days) {
    return {title, title, first.startOfDay(), first.addDays(days).startOfDay(), true, QColor(Qt::darkGreen), {},
            {}, {}};
}

}  // namespace kelto::test
