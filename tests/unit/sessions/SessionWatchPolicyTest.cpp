/*
 * Checks how the notch slot settings decide whether agent sessions are watched, from the rule for
 * one place up to a live AgentSessions object. Each test, and each data row, starts with a fresh
 * home and a Defaults file in it, and writes settings by their key text. The table tests only ask
 * SessionWatchPolicy for its answer. The last two build a WatchRig over fakes and look at the
 * watch itself, first after single calls of update, then with follow reacting to each change.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/SessionFileIndex.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/sessions/AgentProcessScanner.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "model/shell/HapticFeedback.h"
#include "model/shell/Prefs.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

using Stored = QVariantMap;

namespace {

// A session watch over no processes and no session files.
struct WatchRig {
    FakeHaptics haptics;
    HapticFeedback feedback;
    const FakeProcessTable processes;
    const FakeAppDirectory applications;
    const SessionFileIndex noSessionFiles{QList<QByteArray>()};
    WorkPool pool{QStringLiteral("test"), 1};
    const ArchiveRoot claudeRoot{ClaudeCodeArchive::folderBelowHome};
    // Declared last on purpose: members are built in order, so all that its constructor is handed
    // already exists, and it is the first to be destroyed.
    AgentSessions sessions;

    // Both arguments come in by reference and have to outlive the rig. The tests pass fixture
    // members and keep the rig local, so it is gone before cleanup runs.
    WatchRig(Defaults& defaults, ManualClock& clock)
        : feedback(defaults, haptics),
          sessions(feedback, clock, pool, claudeRoot,
                   std::make_unique<AgentProcessScanner>(processes, applications, noSessionFiles)) {}
};

}  // namespace

// Whether the side places keep the loose session watch running.
class SessionWatchPolicyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    // No test moves this clock on; they read the watch period instead of waiting for it.
    ManualClock m_clock;

    // The program's registered defaults under `stored` values.
    void store(const Stored& stored) {
        // Registered first, so that a key missing from `stored` still has the program's default,
        // as in a fresh installation.
        Prefs::registerDefaults(*m_defaults);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            RawDefaults(*m_defaults).set(it.key(), it.value());
    }

    static Stored noAutomaticPlaces() {
        Stored stored;
        // Writes an explicit false for each place, because leaving a key out would let its
        // registered default apply.
        for (const NotchSlotPlace place : allCases<NotchSlotPlace>())
            stored.insert(QStringLiteral("notchSlotAuto.") + toRaw(place), false);
        return stored;
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        // The file lies inside the test home, which therefore has to exist first.
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
    }

    void cleanup() {
        // The reverse of init: Defaults goes before the home that holds its file.
        m_defaults.reset();
        m_home.reset();
    }

    void watchIsNeeded_data() {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<bool>("needed");

        QTest::newRow("registered defaults only") << Stored{} << true;
        // Compared with the row above, only the barred kinds differ, so the need under plain
        // defaults comes from automatic places and not from a slot set to sessions.
        QTest::newRow("sessions blocked, no place shows them")
            << Stored{{"notchSlotBlocked", "timer,sessions"}} << false;
        // Barring a kind only keeps it out of automatic places; a slot set to sessions still
        // counts.
        QTest::newRow("blocked, but an inner place shows them")
            << Stored{{"notchSlotBlocked", "sessions"}, {"notchSlot.openRightInner", "sessions"}} << true;
        // Entries are split at the comma and not trimmed, so " sessions" is not the kind
        // "sessions".
        QTest::newRow("blank before the blocked kind does not block")
            << Stored{{"notchSlotBlocked", "timer, sessions"}} << true;
        QTest::newRow("other kinds blocked") << Stored{{"notchSlotBlocked", "timer,spotify"}} << true;
        // Changed step by step below. Each row keeps the copy it was given, so later inserts leave
        // earlier rows as they were.
        Stored allOff = noAutomaticPlaces();
        Stored innerAutomatic = allOff;
        innerAutomatic.insert("notchSlotAuto.openLeftInner", true);
        QTest::newRow("only an inner place automatic") << innerAutomatic << true;
        QTest::newRow("nothing automatic, no sessions slot") << allOff << false;
        allOff.insert("notchSlot.closedRight", "sessions");
        QTest::newRow("nothing automatic, closedRight shows sessions") << allOff << true;
        // Overwrites the value of the row before. Kinds are matched with their case, so the
        // capital S names none.
        allOff.insert("notchSlot.closedRight", "Sessions");
        QTest::newRow("a slot text that names no kind") << allOff << false;
    }

    void watchIsNeeded() {
        QFETCH(Stored, stored);
        QFETCH(bool, needed);
        store(stored);
        QCOMPARE(SessionWatchPolicy::watchNeeded(*m_defaults), needed);
    }

    void placeDecision_data() {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("needed");

        // The rows follow one rule: a place needs the watch if its slot is sessions, or if it is
        // automatic and sessions are not blocked.
        QTest::newRow("automatic") << true << false << "clock" << true;
        QTest::newRow("automatic, blocked, shows sessions") << true << true << "sessions" << true;
        QTest::newRow("automatic, blocked") << true << true << "clock" << false;
        QTest::newRow("chosen sessions") << false << true << "sessions" << true;
        QTest::newRow("neither") << false << false << "clock" << false;
    }

    void placeDecision() {
        QFETCH(bool, automatic);
        QFETCH(bool, blocked);
        QFETCH(QString, slot);
        QFETCH(bool, needed);
        // The registered defaults are not loaded here. The flag and slot of the place are written
        // directly, and `blocked` goes in as an argument instead of through the stored list.
        RawDefaults(*m_defaults).set("notchSlotAuto.openLeft", automatic);
        RawDefaults(*m_defaults).set("notchSlot.openLeft", slot);
        QCOMPARE(SessionWatchPolicy::placeNeedsWatch(*m_defaults, NotchSlotPlace::OpenLeft, blocked), needed);
    }

    // The switch takes over from a close watcher, and stops the watch when
    // the places need none even while a sessions view still shows.
    void updateSetsTheLooseWatchOrStopsIt() {
        // Plain registered defaults need the watch, so the first update below has to keep it
        // running.
        store({});
        WatchRig rig(*m_defaults, m_clock);
        AgentSessions& sessions = rig.sessions;
        sessions.watch(true);
        // The close watch looks every 3 seconds, the loose one set by update every 10.
        QCOMPARE(sessions.watchPeriodMs(), 3000);

        SessionWatchPolicy::update(*m_defaults, sessions);
        QCOMPARE(sessions.watchPeriodMs(), 10000);

        // Nothing follows the settings in this test, so the change takes effect only with the next
        // update.
        RawDefaults(*m_defaults).set("notchSlotBlocked", "sessions");
        // Back to the close watch, so that the update has to stop a running close watch and not
        // just a loose one.
        sessions.watch(true);
        SessionWatchPolicy::update(*m_defaults, sessions);
        QVERIFY(!sessions.isWatching());
    }

    // Changing a place's kind, its automatic flag or the barred kinds while
    // running switches the watch at once.
    void followsTheSlotSettings() {
        store(noAutomaticPlaces());
        WatchRig rig(*m_defaults, m_clock);
        AgentSessions& sessions = rig.sessions;
        // Declared after the rig and so destroyed before it, while the sessions object still
        // exists.
        QObject follower;
        SessionWatchPolicy::follow(*m_defaults, sessions, &follower);
        QVERIFY(!sessions.isWatching());

        // The checks come straight after each change with no event loop in between, so the switch
        // must happen within the call that sets the value.
        RawDefaults(*m_defaults).set("notchSlot.openRightInner", "sessions");
        QCOMPARE(sessions.watchPeriodMs(), 10000);
        // Removing the value brings back the registered one, which is not sessions, so the only
        // reason to watch is gone.
        RawDefaults(*m_defaults).remove("notchSlot.openRightInner");
        QVERIFY(!sessions.isWatching());
        RawDefaults(*m_defaults).set("notchSlotAuto.closedRight", true);
        QVERIFY(sessions.isWatching());
        // The automatic closedRight was the only place asking for the watch, and barring sessions
        // takes that away.
        RawDefaults(*m_defaults).set("notchSlotBlocked", "sessions");
        QVERIFY(!sessions.isWatching());
    }
};

KELTO_TEST(SessionWatchPolicyTest)
#include "SessionWatchPolicyTest.moc"
