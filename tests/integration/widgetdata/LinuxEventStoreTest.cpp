/*
 * Runs LinuxEventStore against the real Evolution Data Server on a private bus, and once against a
 * bus without it. The store answers through callbacks, which await() turns into return values by
 * running the event loop. The first class starts the service once, over calendar and task files
 * written beforehand, and all its tests share that one store. The test that writes also completes
 * the task it adds, so the seeded task is again the only open one afterwards.
 */
#include "platform/linux/LinuxEventStore.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

const QString registryProgram = QStringLiteral("/usr/libexec/evolution-source-registry");
const QString calendarProgram = QStringLiteral("/usr/libexec/evolution-calendar-factory");

// Waits for an answer that arrives through a callback on the main thread.
template <class T>
std::optional<T> await(const std::function<void(std::function<void(T)>)>& request) {
    // Stays empty if no answer comes within ten seconds, so callers can tell a time-out from an
    // answer such as false or an empty list.
    std::optional<T> answer;
    // The callback may run at once inside request() or later from the event loop; the wait tests
    // its condition before waiting, so both work.
    request([&answer](T value) { answer = std::move(value); });
    (void)QTest::qWaitFor([&] { return answer.has_value(); }, 10000);
    return answer;
}

// Builds one timed and one all-day event around `today`. For 10 March the meeting runs from 23:00
// UTC on the 10th to 01:00 UTC on the 11th, crossing midnight. The holiday has DTSTART on the 11th
// and DTEND on the 12th; since DTEND is exclusive, it covers the 11th alone. It has no SUMMARY,
// which exercises the event without a title.
QString calendarFile(const QDate& today) {
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    const QString nextDay = today.addDays(1).toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//kelto//test//EN\r\n"
               "BEGIN:VEVENT\r\nUID:meeting-1\r\nDTSTAMP:20260101T000000Z\r\n"
               "DTSTART:%1T230000Z\r\nDTEND:%2T010000Z\r\nSUMMARY:Planung\r\n"
               "LOCATION:Raum 4\r\nDESCRIPTION:Link: https://acme.zoom.us/j/42\r\n"
               "URL:https://example.com/agenda\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:holiday-1\r\nDTSTAMP:20260101T000000Z\r\n"
               "DTSTART;VALUE=DATE:%2\r\nDTEND;VALUE=DATE:%3\r\nEND:VEVENT\r\n"
               "END:VCALENDAR\r\n")
        .arg(day, nextDay, today.addDays(2).toString(QStringLiteral("yyyyMMdd")));
}

// One open task with a due time and one that is completed, which the store must leave out.
const QString taskFile = QStringLiteral(
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//kelto//test//EN\r\n"
    "BEGIN:VTODO\r\nUID:task-open\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Steuer\r\n"
    "DUE:20300105T090000Z\r\nEND:VTODO\r\n"
    "BEGIN:VTODO\r\nUID:task-done\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Erledigt\r\n"
    "STATUS:COMPLETED\r\nCOMPLETED:20260101T100000Z\r\nPERCENT-COMPLETE:100\r\nEND:VTODO\r\n"
    "END:VCALENDAR\r\n");

}  // namespace

// The calendar service of the desktop, started on a private bus over a
// temporary home that holds one local calendar and one task list.
class LinuxEventStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::VariableGuard> m_settings;
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<LinuxEventStore> m_store;
    // Taken once, so the calendar file and the expected times agree even if midnight passes during
    // the run.
    QDate m_today;

    std::optional<QList<EventStore::Task>> openTasks() {
        return await<QList<EventStore::Task>>([&](auto done) { m_store->fetchOpenTasks(done); });
    }

    // The result points into `tasks` and is valid only while that list lives unchanged; null when
    // no title matches.
    static const EventStore::Task* taskNamed(const QList<EventStore::Task>& tasks, const QString& title) {
        for (const EventStore::Task& task : tasks) {
            if (task.title == title)
                return &task;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        // Without the two programs there is nothing to test against, so the whole class is skipped
        // rather than failed.
        if (!QFileInfo(registryProgram).isExecutable() || !QFileInfo(calendarProgram).isExecutable())
            QSKIP("Evolution Data Server is not installed");
        m_home = std::make_unique<test::TestHome>();
        // Keeps the service's settings in memory, away from any settings daemon.
        m_settings = std::make_unique<test::VariableGuard>("GSETTINGS_BACKEND", QByteArray("memory"));
        m_today = QDate::currentDate();
        // The files have to be in place before the service starts and reads its data from the
        // home.
        m_home->writeFile(".local/share/evolution/calendar/system/calendar.ics", calendarFile(m_today).toUtf8());
        m_home->writeFile(".local/share/evolution/tasks/system/tasks.ics", taskFile.toUtf8());
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        // The registry comes first because the calendar factory gets its list of sources from it.
        QVERIFY(m_bus->startProcess(registryProgram, {}, QStringLiteral("org.gnome.evolution.dataserver.Sources5")));
        QVERIFY(m_bus->startProcess(calendarProgram, {}, QStringLiteral("org.gnome.evolution.dataserver.Calendar8")));
        m_store = std::make_unique<LinuxEventStore>();
    }

    void cleanupTestCase() {
        // The reverse of the order of creation: the store lets go of the bus first, the bus goes
        // next, and the home the service works in goes last. After a skip the members are still
        // empty and reset() does nothing.
        m_store.reset();
        m_bus.reset();
        m_settings.reset();
        m_home.reset();
    }

    void aReachableServiceGivesFullAccess() {
        QCOMPARE(await<EventStore::Access>([&](auto done) { m_store->readAccess(done); }),
                 std::optional(EventStore::Access::FullAccess));
    }

    void readsTheEventsOfTheSpan() {
        // The span is two local days, while the meeting is fixed in UTC. It still falls inside in
        // any time zone: its start is 13:00 tomorrow at UTC+14 and 11:00 today at UTC-12.
        const QDateTime from = m_today.startOfDay();
        const auto events = await<QList<EventStore::Event>>(
            [&](auto done) { m_store->fetchEvents(from, m_today.addDays(2).startOfDay(), done); });
        QVERIFY(events);
        QCOMPARE(events->size(), 2);
        // The order of the events is not part of the check, so they are told apart by id.
        const EventStore::Event& meeting = events->at(0).id == "meeting-1" ? events->at(0) : events->at(1);
        const EventStore::Event& holiday = events->at(0).id == "meeting-1" ? events->at(1) : events->at(0);

        QCOMPARE(meeting.title, std::optional<QString>("Planung"));
        QCOMPARE(meeting.start, QDateTime(m_today, QTime(23, 0), Qt::UTC));
        QCOMPARE(meeting.end, QDateTime(m_today.addDays(1), QTime(1, 0), Qt::UTC));
        QVERIFY(!meeting.allDay);
        // The URL property fills this field; the link in the description stays in the notes.
        QCOMPARE(meeting.url, QUrl("https://example.com/agenda"));
        QCOMPARE(meeting.location, QStringLiteral("Raum 4"));
        QCOMPARE(meeting.notes, QStringLiteral("Link: https://acme.zoom.us/j/42"));
        QVERIFY(meeting.color.isValid());

        // A missing SUMMARY gives no title at all, not an empty one.
        QCOMPARE(holiday.title, std::nullopt);
        QVERIFY(holiday.allDay);
        // All-day events start and end at local midnight, and the end is the first moment after
        // the event.
        QCOMPARE(holiday.start, m_today.addDays(1).startOfDay());
        QCOMPARE(holiday.end, m_today.addDays(2).startOfDay());
    }

    void leavesOutEventsOutsideTheSpan() {
        // Starts exactly where the holiday ends, so an event that only touches the span must not
        // be returned.
        const QDateTime from = m_today.addDays(2).startOfDay();
        const auto events = await<QList<EventStore::Event>>(
            [&](auto done) { m_store->fetchEvents(from, from.addDays(1), done); });
        QVERIFY(events);
        QVERIFY(events->isEmpty());
    }

    void readsOnlyOpenTasks() {
        const auto tasks = openTasks();
        QVERIFY(tasks);
        QCOMPARE(tasks->size(), 1);
        QCOMPARE(tasks->at(0).id, QStringLiteral("task-open"));
        QCOMPARE(tasks->at(0).title, QStringLiteral("Steuer"));
        QCOMPARE(tasks->at(0).due, std::optional(QDateTime(QDate(2030, 1, 5), QTime(9, 0), Qt::UTC)));
    }

    void addsAndCompletesTasksAndReportsTheChanges() {
        // Attached before the watch starts, so that the first report cannot be missed.
        QSignalSpy changes(m_store.get(), &EventStore::changed);
        m_store->watchChanges();
        // Once every calendar and task list is watched the store reports one
        // change (what changed while the watch started); from then on every
        // change is seen.
        QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty(), 10000);
        // Clears the report of the start, so that the next wait needs a change reported
        // afterwards.
        changes.clear();

        QCOMPARE(await<bool>([&](auto done) { m_store->addTask(QStringLiteral("Milch"), done); }), std::optional(true));
        QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty(), 5000);
        auto tasks = openTasks();
        QVERIFY(tasks);
        const EventStore::Task* added = taskNamed(*tasks, QStringLiteral("Milch"));
        QVERIFY(added);
        // addTask() is given only a title, so the task has no due time.
        QVERIFY(!added->due);
        // Copied because `added` points into the list in `tasks`, which is replaced further down.
        const QString id = added->id;

        changes.clear();
        QCOMPARE(await<bool>([&](auto done) { m_store->completeTask(id, done); }), std::optional(true));
        QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty(), 5000);
        tasks = openTasks();
        QVERIFY(tasks);
        QVERIFY(!taskNamed(*tasks, QStringLiteral("Milch")));
        // An unknown id has to be answered with false; a store that never answered would give an
        // empty optional and fail here.
        QCOMPARE(await<bool>([&](auto done) { m_store->completeTask(QStringLiteral("no-such-task"), done); }),
                 std::optional(false));
    }
};

KELTO_TEST(LinuxEventStoreTest)

// Without the calendar service on the bus, access is restricted, reads are
// empty and writes fail.
class LinuxEventStoreUnavailableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everythingReportsTheMissingService() {
        test::TestHome home;
        test::VariableGuard settings("GSETTINGS_BACKEND", QByteArray("memory"));
        test::PrivateBus bus;
        // The bus itself has to run, so that the calendar service is the only thing missing.
        QVERIFY(bus.isRunning());
        auto store = std::make_unique<LinuxEventStore>();

        QCOMPARE(await<EventStore::Access>([&](auto done) { store->readAccess(done); }),
                 std::optional(EventStore::Access::Restricted));
        const QDateTime now = QDateTime::currentDateTime();
        const auto events =
            await<QList<EventStore::Event>>([&](auto done) { store->fetchEvents(now, now.addDays(2), done); });
        // Tests both parts: an answer did arrive, and it holds no events.
        QVERIFY(events && events->isEmpty());
        QCOMPARE(await<bool>([&](auto done) { store->addTask(QStringLiteral("Milch"), done); }), std::optional(false));
        store.reset();
    }
};

KELTO_TEST(LinuxEventStoreUnavailableTest)
#include "LinuxEventStoreTest.moc"
