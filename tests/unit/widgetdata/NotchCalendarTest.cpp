/*
 * Checks which events NotchCalendar loads from an event store, which of them it shows, and when it
 * asks the store again. Each test fills a FakeEventStore, calls reload() and lets the queued
 * answers arrive, then compares two views: all(), the loaded list, and events(), the part shown at
 * the clock's current time. A ManualClock stands at noon, so results do not depend on the day the
 * tests run. Most tests let answers in through the event loop; the one about overlapping loads
 * holds them back and releases them one by one.
 */
#include "core/Clock.h"
#include "core/Localization.h"
#include "model/widgetdata/NotchCalendar.h"
#include "platform/fake/FakeEventStore.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

using Access = EventStore::Access;

namespace {

// Noon of an ordinary day (no clock change near it), local time.
const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0));

// The last three fields stay empty; a test that needs notes, or no title, changes the returned
// event before handing it to the store.
EventStore::Event timed(const QString& id, const QDateTime& start, const QDateTime& end) {
    return {id, id, start, end, false, QColor(Qt::red), {}, {}, {}};
}

// The end is exclusive: one day from 10 March runs from 10 March 00:00 to 11 March 00:00. Both
// ends come from startOfDay() of a date rather than from adding 86400 seconds, so they stay on
// midnight even where a day is not 24 hours long.
EventStore::Event allDay(const QString& id, const QDate& first, int days) {
    return {id, id, first.startOfDay(), first.addDays(days).startOfDay(), true, QColor(Qt::green), {}, {}, {}};
}

QStringList idsOf(const QList<NotchCalendar::Event>& events) {
    QStringList ids;
    for (const NotchCalendar::Event& event : events)
        ids << event.id;
    return ids;
}

}  // namespace

// QtTest runs the private slots as tests, with init() before and cleanup() after each data row;
// helpers therefore stay in the plain private section, where they are not taken for tests.
class NotchCalendarTest : public QObject {
    Q_OBJECT

private:
    // The calendar is built on references to the store and the clock, so it is declared last and
    // is destroyed first.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeEventStore> m_store;
    std::unique_ptr<NotchCalendar> m_calendar;

    // Replaces the calendar but keeps the store and the clock, so what a test has already set on
    // them holds for the new one. With `fixture` the calendar shows built-in samples instead of
    // the store's events.
    void make(bool fixture = false) {
        m_calendar = std::make_unique<NotchCalendar>(*m_store, *m_clock, fixture);
    }

    // Reloads and lets the answers in. The fake store answers each request on
    // the next turn of the event loop, and a reload asks one thing after the
    // other (the access, then the events): each round answers what the one
    // before asked.
    void reloadAndSettle() {
        m_calendar->reload();
        for (int round = 0; round < 3; ++round)
            test::runQueuedCalls();
    }

private Q_SLOTS:
    void init() {
        m_clock = std::make_unique<ManualClock>(noon);
        m_store = std::make_unique<FakeEventStore>();
        make();
    }

    // The calendar goes before the store it was given. The clock may stay: init() replaces it when
    // no calendar is left to use it.
    void cleanup() {
        m_calendar.reset();
        m_store.reset();
    }

    // The store holds a real event and denies access, so a fixture calendar that looked at either
    // would give another list than the samples.
    void fixtureShowsTheSamplesWhateverTheAccess() {
        m_store->setAccess(Access::Denied);
        m_store->setEvents({timed("real", noon, noon.addSecs(600))});
        make(true);
        reloadAndSettle();

        QCOMPARE(idsOf(m_calendar->all()), QStringList({"f1", "f2", "f3", "f4"}));
        QCOMPARE(idsOf(m_calendar->events()), QStringList({"f1", "f3", "f4"}));
        const QDateTime dayStart = noon.date().startOfDay();
        // 115200 seconds are 32 hours, so the third sample starts at 08:00 tomorrow: sample times
        // are counted from the start of the clock's day, not from noon.
        QCOMPARE(m_calendar->all().at(2).start, dayStart.addSecs(115200));
        QCOMPARE(m_calendar->access(), Access::Denied);
        // Access is still reported as the store has it, but no events are asked for and no watch
        // is started.
        QVERIFY(m_store->eventQueries().isEmpty());
        QCOMPARE(m_store->watchCalls(), 0);
    }

    // Which events of the store are loaded and which of those are shown,
    // for a store read at noon.
    void eventsOfTodayAndTomorrow_data() {
        QTest::addColumn<EventStore::Event>("event");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("shown");
        const QDate today = noon.date();
        // Noon is the dividing line: this meeting runs from 11:00 to 13:00 and counts because its
        // end is still ahead, though its start is past. The next row ends at 11:59 and is not even
        // loaded.
        QTest::newRow("meeting going on") << timed("e", noon.addSecs(-3600), noon.addSecs(3600)) << true << true;
        QTest::newRow("ended a minute ago") << timed("e", noon.addSecs(-3600), noon.addSecs(-60)) << false << false;
        QTest::newRow("later today") << timed("e", noon.addSecs(7200), noon.addSecs(9000)) << true << true;
        QTest::newRow("tomorrow evening") << timed("e", today.addDays(1).startOfDay().addSecs(20 * 3600),
                                                   today.addDays(1).startOfDay().addSecs(21 * 3600))
                                          << true << true;
        // Starts at 00:01 on 12 March, one minute past the end of the loaded range.
        QTest::newRow("day after tomorrow") << timed("e", today.addDays(2).startOfDay().addSecs(60),
                                                     today.addDays(2).startOfDay().addSecs(3600))
                                            << false << false;
        QTest::newRow("all day today") << allDay("e", today, 1) << true << true;
        // All-day events are loaded for tomorrow but shown on their own day, unlike the timed
        // event of tomorrow evening, which is shown already.
        QTest::newRow("all day tomorrow") << allDay("e", today.addDays(1), 1) << true << false;
        // Runs from 9 March 00:00 to 12 March 00:00 and so covers today, yet is not shown: being
        // under way is not enough for an all-day event that began on an earlier day.
        QTest::newRow("all day since yesterday") << allDay("e", today.addDays(-1), 3) << true << false;
        QTest::newRow("all day yesterday") << allDay("e", today.addDays(-1), 1) << false << false;
    }

    void eventsOfTodayAndTomorrow() {
        QFETCH(EventStore::Event, event);
        QFETCH(bool, loaded);
        QFETCH(bool, shown);
        m_store->setEvents({event});
        reloadAndSettle();

        // The store holds a single event, so a size of 1 or 0 says whether that event got through.
        QCOMPARE(m_calendar->all().size(), loaded ? 1 : 0);
        QCOMPARE(m_calendar->events().size(), shown ? 1 : 0);
    }

    // Fifteen events on each day, three more than are kept. The limit counts per day: a limit over
    // the whole list would let today's events push out tomorrow's.
    void keepsTheTwelveEarliestOfEachDaySorted() {
        QList<EventStore::Event> events;
        const QDateTime tomorrow = noon.date().addDays(1).startOfDay();
        // Latest first, so only a sort puts them in order.
        for (int i = 14; i >= 0; --i) {
            // The number is padded to two digits. today-00 runs from 12:00 to 12:05 and today-14
            // from 14:20 to 14:25, so none has ended at noon and the limit alone drops events 12
            // to 14.
            events << timed(QStringLiteral("today-%1").arg(i, 2, 10, QLatin1Char('0')), noon.addSecs(i * 600),
                            noon.addSecs(i * 600 + 300));
            events << timed(QStringLiteral("tomorrow-%1").arg(i, 2, 10, QLatin1Char('0')), tomorrow.addSecs(i * 600),
                            tomorrow.addSecs(i * 600 + 300));
        }
        m_store->setEvents(events);
        reloadAndSettle();

        QStringList expected;
        for (const char* day : {"today", "tomorrow"}) {
            for (int i = 0; i < NotchCalendar::eventsPerDay; ++i)
                expected << QStringLiteral("%1-%2").arg(QLatin1String(day)).arg(i, 2, 10, QLatin1Char('0'));
        }
        QCOMPARE(idsOf(m_calendar->all()), expected);
    }

    // "b" and "a" both start at 12:10 and come in that order from the store. A sort by id or by
    // end, or one that is not stable, could turn them round; "first" at 12:05 shows that sorting
    // does happen.
    void equalStartsKeepTheStoreOrder() {
        m_store->setEvents({timed("b", noon.addSecs(600), noon.addSecs(900)),
                            timed("a", noon.addSecs(600), noon.addSecs(1200)),
                            timed("first", noon.addSecs(300), noon.addSecs(1200))});
        reloadAndSettle();
        QCOMPARE(idsOf(m_calendar->all()), QStringList({"first", "b", "a"}));
    }

    void theTodayTestIsMadeWhenRead() {
        const QDate today = noon.date();
        m_store->setEvents({allDay("today", today, 1), allDay("tomorrow", today.addDays(1), 1)});
        reloadAndSettle();
        QCOMPARE(idsOf(m_calendar->events()), QStringList({"today"}));

        // Moves the clock to 00:01 of the next day without a reload. The same loaded list now
        // gives the other event, so events() must compare with the clock at each call instead of
        // keeping a result from load time.
        m_clock->setNow(today.addDays(1).startOfDay().addSecs(60));
        QCOMPARE(idsOf(m_calendar->events()), QStringList({"tomorrow"}));
    }

    void recordsTakeTitleAndMeetingLink() {
        EventStore::Event untitled = timed("untitled", noon.addSecs(60), noon.addSecs(120));
        // A missing title and an empty one are different cases: the missing one gets the localized
        // placeholder, the empty one stays empty.
        untitled.title.reset();
        // Two links, the meeting link second: the record must pick the link by what it points to,
        // not take the first one found.
        untitled.notes = QStringLiteral("Agenda https://example.com then https://acme.zoom.us/j/42");
        EventStore::Event emptyTitle = timed("empty", noon.addSecs(180), noon.addSecs(240));
        emptyTitle.title = QString();
        EventStore::Event withoutId = timed(QString(), noon.addSecs(300), noon.addSecs(360));
        m_store->setEvents({untitled, emptyTitle, withoutId});
        reloadAndSettle();

        const QList<NotchCalendar::Event>& all = m_calendar->all();
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).title, L("Ohne Titel"));
        QCOMPARE(all.at(0).link, std::optional(QUrl("https://acme.zoom.us/j/42")));
        QCOMPARE(all.at(1).title, QString());
        QVERIFY(!all.at(1).link);
        // An event that comes without an id is given one, so records in the list can still be told
        // apart from an empty id.
        QVERIFY(!all.at(2).id.isEmpty());
    }

    void withoutFullAccessTheEventsStay() {
        m_store->setEvents({timed("kept", noon.addSecs(600), noon.addSecs(1200))});
        reloadAndSettle();
        QCOMPARE(idsOf(m_calendar->all()), QStringList({"kept"}));

        m_store->setAccess(Access::Denied);
        m_store->setEvents({});
        // Created after the first load, so it counts just the change from full access to denied.
        QSignalSpy accessChanges(m_calendar.get(), &NotchCalendar::accessChanged);
        reloadAndSettle();

        QCOMPARE(m_calendar->access(), Access::Denied);
        QCOMPARE(accessChanges.size(), 1);
        QCOMPARE(idsOf(m_calendar->all()), QStringList({"kept"}));
        // Still the one query of the first load: without full access the reload stops after the
        // access answer. The store is empty by now, so a second query would have cleared the list.
        QCOMPARE(m_store->eventQueries().size(), 1);
    }

    void loadsFromNowToTheEndOfTomorrow() {
        reloadAndSettle();
        QCOMPARE(m_store->eventQueries().size(), 1);
        QCOMPARE(m_store->eventQueries().at(0).first, noon);
        // The range ends at 00:00 on 12 March, the end of tomorrow, while it begins at the current
        // time and not at midnight.
        QCOMPARE(m_store->eventQueries().at(0).second, noon.date().addDays(2).startOfDay());
    }

    void anUnchangedListIsNotPublishedAgain() {
        m_store->setEvents({timed("same", noon.addSecs(600), noon.addSecs(1200))});
        // Listens from before the first load: the first reload publishes the list once, and the
        // second, with equal content, must add nothing.
        QSignalSpy changes(m_calendar.get(), &NotchCalendar::allChanged);
        reloadAndSettle();
        reloadAndSettle();
        QCOMPARE(changes.size(), 1);
    }

    void theNewestLoadWinsOverALateOlderOne() {
        reloadAndSettle();
        // From here on answers wait in a list until release(index), which takes one out, so the
        // entries behind it move up.
        m_store->setHeld(true);
        m_store->setEvents({timed("old", noon.addSecs(600), noon.addSecs(1200))});
        m_calendar->reload();
        m_store->release(0);  // access answer of the first reload
        m_store->setEvents({timed("new", noon.addSecs(600), noon.addSecs(1200))});
        m_calendar->reload();
        m_store->release(1);  // access answer of the second reload
        // What waits now are the two event queries, the older at index 0 and the newer at index 1.
        // Releasing 1 before 0 makes the older answer arrive last, and it must be dropped.
        QCOMPARE(m_store->heldCount(), 2);

        m_store->release(1);  // the newer load answers first
        m_store->release(0);
        QCOMPARE(idsOf(m_calendar->all()), QStringList({"new"}));
    }

    void storeChangesReloadOnceWatching() {
        m_store->setAccess(Access::NotDetermined);
        reloadAndSettle();
        QCOMPARE(m_store->watchCalls(), 0);

        // Two reloads with full access start one watch; a watch per reload would make one store
        // change trigger several reloads.
        m_store->setAccess(Access::FullAccess);
        reloadAndSettle();
        reloadAndSettle();
        QCOMPARE(m_store->watchCalls(), 1);

        m_store->setEvents({timed("added", noon.addSecs(600), noon.addSecs(1200))});
        // No reload() call here: the signal alone must start one. Its answers come through the
        // event loop, hence the waiting comparison.
        Q_EMIT m_store->changed();
        QTRY_COMPARE(idsOf(m_calendar->all()), QStringList({"added"}));
    }

    void requestingAccessReloadsWithTheAnswer() {
        m_store->setAccess(Access::NotDetermined);
        m_store->setAccessAfterRequest(Access::FullAccess);
        m_store->setEvents({timed("granted", noon.addSecs(600), noon.addSecs(1200))});
        // The test never calls reload(); the list can fill only if the answer to the request
        // starts a load.
        m_calendar->requestAccess();

        QTRY_COMPARE(idsOf(m_calendar->all()), QStringList({"granted"}));
        QCOMPARE(m_calendar->access(), Access::FullAccess);
        QCOMPARE(m_store->accessRequests(), 1);
    }
};

KELTO_TEST(NotchCalendarTest)
#include "NotchCalendarTest.moc"
