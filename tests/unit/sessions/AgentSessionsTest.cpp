/*
 * Drives an AgentSessions store by hand: a test passes readings to applyScan, moves the manual
 * clock and then looks at the list, the busy flags, the finished session, the activity and the
 * haptic calls. A busy spell starts with an active reading, outlasts the last one by 15 s and is
 * announced if it ran for at least 20 s. The store works with the fixture's settings, feedback,
 * clock and pool, so init has to run before a store is made, and the store, a local of its test,
 * is gone before cleanup.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/sessions/AgentProcessScanner.h"
#include "model/sessions/AgentSessions.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

using Reading = std::optional<double>;

namespace {

// The start time grows with the id, so a higher id sorts as the newer session. Folder, host and
// runtime stay the same, so two scans of one id differ only in what the test changes.
AgentSession claude(qint32 id, std::optional<double> logAge, double cpu = 0) {
    AgentSession session;
    session.id = id;
    session.agent = "Claude";
    session.folder = "/work/app";
    session.host = "Terminal";
    session.runtime = "gerade";
    session.startedAt = 1000 + id;
    session.logAge = logAge;
    session.cpu = cpu;
    return session;
}

// Without a transcript age the processor use alone decides whether the session is active.
AgentSession codex(qint32 id, double cpu) {
    AgentSession session = claude(id, std::nullopt, cpu);
    session.agent = "Codex";
    return session;
}

// 0 % and 50 % lie well on either side of the 8 % limit.
AgentSession idle(qint32 id) { return codex(id, 0); }
AgentSession working(qint32 id) { return codex(id, 50); }

}  // namespace

// Which sessions are busy, and which busy spell is announced when it ends.
class AgentSessionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    // init puts a new object here, so haptic calls of one test don't count in the next.
    std::shared_ptr<FakeHaptics> m_haptics;
    std::unique_ptr<HapticFeedback> m_feedback;
    // init does not set the clock back, so tests may rely on differences in time but not on its
    // absolute value.
    ManualClock m_clock;
    FakeProcessTable m_processes;
    FakeAppDirectory m_applications;
    WorkPool m_pool{QStringLiteral("test"), 2};
    ArchiveRoot m_claudeRoot{ClaudeCodeArchive::folderBelowHome};

    // Needs m_home, so it can be called only after init. The fake process table stays unfilled in
    // these tests; their readings go straight to applyScan.
    std::unique_ptr<AgentProcessScanner> scanner() const {
        return std::make_unique<AgentProcessScanner>(m_processes, m_applications, m_home->sessionFiles());
    }

    // Only the hold of an announcement is set here, in milliseconds; the other timings keep their
    // defaults. The store starts with an empty list.
    std::unique_ptr<AgentSessions> makeStore(int finishedHoldMs = 8000) {
        SessionWatchTiming timing;
        timing.finishedHoldMs = finishedHoldMs;
        return std::make_unique<AgentSessions>(*m_feedback, m_clock, m_pool, m_claudeRoot, scanner(),
                                               QList<AgentSession>{}, timing);
    }

    // An id that is not listed also gives false, so a negative result does not prove that the
    // session is still there.
    static bool busy(const AgentSessions& store, qint32 id) {
        for (const AgentSession& session : store.sessions()) {
            if (session.id == id)
                return session.busy;
        }
        return false;
    }

private Q_SLOTS:
    // QtTest calls this before each test function and again for each data row. The settings come
    // before the feedback, which is built on them.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        // Haptics are on by registered default, so a test that wants them off has to store its own
        // value.
        RawDefaults(*m_defaults).registerDefaults({{"notchHaptics", true}});
        m_haptics = std::make_shared<FakeHaptics>();
        m_feedback = std::make_unique<HapticFeedback>(*m_defaults, *m_haptics);
    }

    // The pool is drained first, so that no work is still running when the objects it may use go
    // away. The rest is released in reverse order of its creation.
    void cleanup() {
        m_pool.drain();
        m_feedback.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void activeReadingMakesBusy_data() {
        QTest::addColumn<Reading>("logAge");
        QTest::addColumn<double>("cpu");
        QTest::addColumn<bool>("busy");

        // A transcript counts as active below 12 s; at 12.0 s it no longer does. Once there is a
        // transcript age, the processor is ignored, so even 90 % does not make the next row busy.
        QTest::newRow("transcript 11.9 s old") << Reading(11.9) << 0.0 << true;
        QTest::newRow("transcript 12.0 s old, busy processor") << Reading(12.0) << 90.0 << false;
        // Processor use counts only when there is no transcript, and its limit is inclusive: 8.0 %
        // is active, 7.9 % is not.
        QTest::newRow("no transcript, 8.0 %") << Reading() << 8.0 << true;
        QTest::newRow("no transcript, 7.9 %") << Reading() << 7.9 << false;
    }

    void activeReadingMakesBusy() {
        QFETCH(Reading, logAge);
        QFETCH(double, cpu);
        QFETCH(bool, busy);
        auto store = makeStore();
        store->applyScan({claude(7, logAge, cpu)});
        // The class name is needed because the local variable busy hides the static function.
        QCOMPARE(AgentSessionsTest::busy(*store, 7), busy);
        QCOMPARE(store->working(), busy ? 1 : 0);
        QCOMPARE(store->activity().working(), busy ? 1 : 0);
    }

    void busyLastsFifteenSecondsAfterTheLastActiveReading() {
        auto store = makeStore();
        store->applyScan({working(7)});
        // The active reading was at 0. An idle one at 14.9 s still finds the session busy; the one
        // at 15.0 s does not, so the limit itself is already outside.
        m_clock.advance(14.9);
        store->applyScan({idle(7)});
        QVERIFY(busy(*store, 7));
        m_clock.advance(0.1);
        store->applyScan({idle(7)});
        QVERIFY(!busy(*store, 7));
    }

    // One active reading at 0; the first reading after the 15 s tail ends
    // the spell.
    void longSpellsAreAnnounced_data() {
        QTest::addColumn<double>("idleAt");
        QTest::addColumn<bool>("announced");

        // The spell is measured from its first active reading to the scan that finds it over, not
        // to the last active reading, which would make all three rows 0 s long. 20.0 s is just
        // enough.
        QTest::newRow("spell of 20.0 s") << 20.0 << true;
        QTest::newRow("spell of 19.9 s") << 19.9 << false;
        QTest::newRow("spell of 15.0 s") << 15.0 << false;
    }

    void longSpellsAreAnnounced() {
        QFETCH(double, idleAt);
        QFETCH(bool, announced);
        auto store = makeStore();
        QSignalSpy finishedChanges(store.get(), &AgentSessions::finishedChanged);
        // Session 8 is idle throughout and must not be mixed up with 7 when the announcement is
        // made.
        store->applyScan({working(7), idle(8)});
        m_clock.advance(idleAt);
        store->applyScan({idle(7), idle(8)});
        QVERIFY(!busy(*store, 7));
        QCOMPARE(store->finished().has_value(), announced);
        QCOMPARE(store->activity().finished(), announced);
        QCOMPARE(finishedChanges.count(), announced ? 1 : 0);
        if (announced) {
            QCOMPARE(store->finished()->id, 7);
            // The announced session is shown as it is after the spell, so it no longer carries the
            // busy flag.
            QVERIFY(!store->finished()->busy);
        }
        QCOMPARE(m_haptics->count(HapticPattern::Alignment), announced ? 1 : 0);
    }

    void anEndedProcessIsNeverAnnounced() {
        auto store = makeStore();
        store->applyScan({working(7)});
        m_clock.advance(10);
        store->applyScan({working(7)});
        // The spell would be 40 s long by now, more than enough to announce, so the missing
        // process is what prevents it.
        m_clock.advance(30);
        store->applyScan({});
        QVERIFY(store->sessions().isEmpty());
        // The same id seen again starts afresh instead of ending the old spell.
        store->applyScan({idle(7)});
        QVERIFY(!store->finished());
    }

    // Switching haptics off silences the feedback only; the finished session is still announced.
    void hapticsFollowTheSetting() {
        RawDefaults(*m_defaults).set("notchHaptics", false);
        auto store = makeStore();
        store->applyScan({working(7)});
        m_clock.advance(25);
        store->applyScan({idle(7)});
        QVERIFY(store->finished());
        QCOMPARE(m_haptics->calls().size(), 0);
    }

    // A second announcement replaces the first and holds for the full time.
    // The hold runs on the store's clock.
    void aLaterAnnouncementReplacesAndRestartsTheHold() {
        const int hold = 20'000;  // longer than the 15 s between the two announcements
        // Both spells begin at 0. At 20 s session 7 has been quiet for 15 s and is announced until
        // 40 s. At 35 s session 8, last active at 20 s, follows and is held until 55 s. The checks
        // fall at 45 s, 54.5 s and 55 s.
        auto store = makeStore(hold);
        store->applyScan({working(7), working(8)});
        m_clock.advance(5);
        store->applyScan({working(7), working(8)});  // 8 stays active from here on
        m_clock.advance(15);
        store->applyScan({idle(7), working(8)});
        QCOMPARE(store->finished()->id, 7);

        m_clock.advance(15);  // within the first hold
        QCOMPARE(store->finished()->id, 7);
        store->applyScan({idle(7), idle(8)});
        QCOMPARE(store->finished()->id, 8);

        m_clock.advance(10);  // past the first hold, within the second
        QVERIFY(store->finished());
        QCOMPARE(store->finished()->id, 8);
        m_clock.advance(9.5);
        QVERIFY(store->finished());
        // No scan comes in between: advancing the clock is enough to end the hold.
        m_clock.advance(0.5);  // the second hold is over
        QVERIFY(!store->finished());
        QVERIFY(!store->activity().finished());
    }

    // The list is published again only when something it shows changed.
    void republishesOnlyShownChanges() {
        auto store = makeStore();
        QSignalSpy changes(store.get(), &AgentSessions::sessionsChanged);
        QSignalSpy workingChanges(&store->activity(), &SessionActivity::workingChanged);
        store->applyScan({claude(7, 100, 1)});
        QCOMPARE(changes.count(), 1);

        store->applyScan({claude(7, 200, 5)});  // transcript age and processor use only
        QCOMPARE(changes.count(), 1);
        // The stored session still has the first scan's processor use, because the scan that read
        // 5 % was not taken over into the list.
        QCOMPARE(store->sessions().first().cpu, 1.0);

        AgentSession longer = claude(7, 200, 5);
        longer.runtime = "1 min";
        store->applyScan({longer});
        QCOMPARE(changes.count(), 2);
        // A transcript age of 100 or 200 s is not active, so the number of working sessions has
        // stayed at 0.
        QCOMPARE(workingChanges.count(), 0);

        // An age of 1 s makes the session busy, which changes the list once. The identical second
        // scan adds nothing to either count.
        store->applyScan({claude(7, 1)});
        store->applyScan({claude(7, 1)});
        QCOMPARE(workingChanges.count(), 1);
        QCOMPARE(changes.count(), 3);
    }

    void initialListIsSortedNewestFirst() {
        // Built directly because makeStore always passes an empty list. The start times are 1003,
        // 1009 and 1005, so 9 comes first and 3 last without a scan.
        AgentSessions store(*m_feedback, m_clock, m_pool, m_claudeRoot, scanner(), {idle(3), idle(9), idle(5)});
        QCOMPARE(store.sessions().first().id, 9);
        QCOMPARE(store.sessions().last().id, 3);
    }
};

KELTO_TEST(AgentSessionsTest)
#include "AgentSessionsTest.moc"
