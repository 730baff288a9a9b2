/*
 * Follows AgentTaskTracker from the listing of sessions to the notification and the opened chat. A
 * pass lists both agents' sessions on the pool, reads their files and hands the results with the
 * current accounts to apply(), which publishes tasks, records turns and posts. Tests either run a
 * whole pass over real files or call apply() directly with made-up tasks. Ledger, scopes and
 * account fingerprints live in Defaults, so a test prepares an earlier launch by writing there
 * before makeTracker(). Clicks go through the notifications to the presenter, whose calls the test
 * collects.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/TaskSettings.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/sessions/SessionMirror.h"
#include "model/tasks/AgentTaskTracker.h"
#include "model/tasks/TaskNotificationLedger.h"
#include "model/tasks/TaskScopes.h"
#include "platform/fake/FakeSystemNotifications.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QMutex>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <memory>

using namespace kelto;

namespace {

using State = AgentTask::State;

// The sessions the fake archives list; the test changes them between passes.
struct Archive {
    // Guards sessions, which the test replaces on its own thread while the pool may be listing
    // them.
    QMutex mutex;
    QList<ArchiveSession> sessions;
    // Counted before the gate, so a test can see that a listing has begun while it is still held.
    // It is atomic because the listings run on the pool.
    std::atomic<int> listings = 0;
    QSemaphore* gate = nullptr;  // when set, each listing waits for a release

    QList<ArchiveSession> list(ArchiveAgent agent, int limit) {
        ++listings;
        // The gate comes before the lock. A listing held here does not keep the mutex, so the test
        // can still change the sessions meanwhile.
        if (gate)
            gate->acquire();
        QMutexLocker lock(&mutex);
        QList<ArchiveSession> found;
        for (const ArchiveSession& session : std::as_const(sessions)) {
            // The limit applies to the sessions of this agent alone; those of the other agent do
            // not use it up.
            if (session.agent == agent && found.size() < limit)
                found << session;
        }
        return found;
    }
};

// Each turn ends with a line break, so several can be joined with + to make the content of one
// session file.
QByteArray claudeTurn(const QString& uuid, const QString& stopReason) {
    return QStringLiteral(R"({"type":"assistant","uuid":"%1","message":{"stop_reason":"%2"}})" "\n")
        .arg(uuid, stopReason)
        .toUtf8();
}

}  // namespace

class AgentTaskTrackerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    // Shared with the lister, which holds its own copy: a listing still running on the pool keeps
    // the archive alive.
    std::shared_ptr<Archive> m_archive;
    std::unique_ptr<FakeSystemNotifications> m_notifications;
    std::unique_ptr<SessionMirror> m_mirror;
    QStringList m_notes;
    QList<int> m_jumps;
    int m_pins = 0;
    QList<SettingsPage> m_settings;
    QList<NotchPage> m_pages;
    // Lives as long as the test object and serves all tests in turn, unlike the objects that
    // init() makes anew.
    WorkPool m_pool{QStringLiteral("test"), 2};
    ChatProjectTurns m_projectTurns;

    // Builds a tracker on the objects of init(). Defaults that stand for an earlier launch have to
    // be written before this call, because firstLook() is decided from them. The presenter's
    // functions write to the lists and counters above.
    std::unique_ptr<AgentTaskTracker> makeTracker() {
        AgentTaskTracker::Dependencies deps;
        deps.clock = m_clock.get();
        deps.accountDefaults = m_defaults.get();
        std::shared_ptr<Archive> archive = m_archive;
        deps.lister = [archive](ArchiveAgent agent, int limit) { return archive->list(agent, limit); };
        deps.notifications = m_notifications.get();
        deps.mirror = m_mirror.get();
        deps.note = [this](const QString& line) { m_notes << line; };
        auto tracker = std::make_unique<AgentTaskTracker>(*m_defaults, std::move(deps), m_pool);
        AgentTaskTracker::Presenter presenter;
        presenter.pages = [this] { return m_pages; };
        presenter.pinCard = [this] { ++m_pins; };
        presenter.jumpToPage = [this](int page) { m_jumps << page; };
        presenter.showSettings = [this](SettingsPage page) { m_settings << page; };
        tracker->setPresenter(std::move(presenter));
        // Tests that call apply() without start() need the permission as well, so it is asked for
        // here. The fake answers at once unless it was told to defer.
        tracker->refreshPermission();
        return tracker;
    }

    // A session whose file ends with `content`, last changed `ageSeconds` ago.
    ArchiveSession session(ArchiveAgent agent, const QString& id, const QByteArray& content, double ageSeconds) {
        // The name is made from agent and id, so a second call for the same session replaces its
        // file, as a continued session would.
        const QString relative = QStringLiteral("sessions/") + toRaw(agent) + u'-' + id + u".jsonl";
        m_home->writeFile(relative, content);
        // The change time comes from the manual clock and is fixed in the returned value.
        // Advancing the clock later makes the session older without touching the file.
        return {agent, id, m_home->path(relative), "/home/u/projects/kelto", "Fix the build",
                m_clock->now().addMSecs(qint64(-ageSeconds * 1000)), false};
    }

    void list(const QList<ArchiveSession>& sessions) {
        // The lister may be reading the same list on the pool.
        QMutexLocker lock(&m_archive->mutex);
        m_archive->sessions = sessions;
    }

    static void pass(AgentTaskTracker& tracker) {
        tracker.refresh();
        // The wait runs the event loop, which the pass needs to bring its results back from the
        // pool.
        QTRY_VERIFY(!tracker.passRunning());
    }

    // Makes a task without any file, for apply(). The times are counted from a fixed moment rather
    // than from m_clock, so that moment has to agree with the time the clock starts at. The
    // account is left empty, as the reader leaves it.
    static AgentTask task(const QString& id, State state, const QString& turn = "t", double ageSeconds = 60,
                          ArchiveAgent agent = ArchiveAgent::Claude) {
        const QDateTime updated = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC).addSecs(qint64(-ageSeconds));
        return {{agent, id, "/f/" + id, "/w/" + id, "Title " + id, updated, false}, state, turn, std::nullopt};
    }

    // Pairs each session with its task, as a pass does for files it has read. An unchanged session
    // would have no task in its pair.
    static QList<AgentTaskTracker::Result> results(const QList<AgentTask>& tasks) {
        QList<AgentTaskTracker::Result> list;
        for (const AgentTask& task : tasks)
            list.append({task.session, task});
        return list;
    }

    void setFingerprint(const QString& agent, const std::optional<QString>& fingerprint) {
        // The map is read, changed and written back as a whole, so the other agent's fingerprint
        // stays as it is.
        QVariantMap map = RawDefaults(*m_defaults).dictionary("notchAccountFingerprints").value_or(QVariantMap());
        if (fingerprint)
            map.insert(agent, *fingerprint);
        else
            map.remove(agent);
        RawDefaults(*m_defaults).set("notchAccountFingerprints", map);
    }

    // A program that has announced before.
    void markLaunchedBefore() {
        // That the setting exists is what counts; even an empty list makes a later launch. The key
        // belongs to a session no test uses.
        RawDefaults(*m_defaults).set(TaskSettings::notified.name(), QStringList{"claude:old#x"});
    }

    QStringList postedTitles() const {
        QStringList titles;
        for (const SystemNotification& n : m_notifications->posted())
            titles << n.title;
        return titles;
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        // The order follows the dependencies: the defaults need a path in the home, and the mirror
        // needs the defaults and the clock.
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_clock = std::make_unique<ManualClock>();
        m_archive = std::make_shared<Archive>();
        m_notifications = std::make_unique<FakeSystemNotifications>();
        m_mirror = std::make_unique<SessionMirror>(*m_defaults, *m_clock, m_pool, m_projectTurns,
                                                   SessionMirror::Functions());
        m_notes.clear();
        m_jumps.clear();
        m_pins = 0;
        m_settings.clear();
        // The chat is on the second page, so opening a task jumps to page 2 unless a test sets
        // other pages.
        m_pages = {NotchPage("one", {NotchWidget::Timer}), NotchPage("two", {NotchWidget::Chat})};
    }

    // Work left on the pool may still use the objects of this test, so it has to end before the
    // next init() replaces them.
    void cleanup() { m_pool.drain(); }

    void firstLaunchRecordsSilentlyThenAnnounces() {
        QList<ArchiveSession> sessions;
        // The ages run from 600 to 604 s, well past the 90 s after which a file counts as quiet,
        // so all five turns are finished.
        for (int i = 0; i < 5; ++i)
            sessions << session(ArchiveAgent::Claude, QString::number(i), claudeTurn("u", "end_turn"), 600 + i);
        list(sessions);
        auto tracker = makeTracker();
        QVERIFY(tracker->firstLook());

        pass(*tracker);
        QCOMPARE(m_notifications->posted().size(), 0);
        // Nothing was posted, yet all five turns are in the ledger. Without these records the next
        // pass would announce them all.
        QCOMPARE(TaskNotificationLedger(*m_defaults).keys().size(), 5);
        QVERIFY(!tracker->firstLook());

        sessions << session(ArchiveAgent::Claude, "6", claudeTurn("u", "end_turn"), 100);
        list(sessions);
        pass(*tracker);
        // The second pass sees the same finished turn again and finds it recorded, so there is
        // still one title.
        pass(*tracker);
        QCOMPARE(postedTitles(), QStringList{"Claude ist fertig"});
    }

    void laterLaunchAnnouncesWhatFinishedMeanwhile() {
        // A ledger key is the agent, the session id and the turn, as in "claude:known#u". This one
        // covers the first session, and the second has no record yet.
        RawDefaults(*m_defaults).set(TaskSettings::notified.name(), QStringList{"claude:known#u"});
        list({session(ArchiveAgent::Claude, "known", claudeTurn("u", "end_turn"), 600),
              session(ArchiveAgent::Claude, "new", claudeTurn("u", "end_turn"), 600)});
        auto tracker = makeTracker();
        QVERIFY(!tracker->firstLook());
        pass(*tracker);
        QCOMPARE(m_notifications->posted().size(), 1);
        QCOMPARE(m_notifications->posted().constFirst().userInfo.value("session"), QString("new"));
    }

    // A running turn is read again at each pass until it ends; each turn of
    // the session is announced once.
    void eachFinishedTurnIsAnnouncedOnce() {
        markLaunchedBefore();
        // The line says end_turn, but a file changed 5 s ago still counts as being written, so the
        // state is running.
        ArchiveSession running = session(ArchiveAgent::Claude, "s", claudeTurn("u1", "end_turn"), 5);
        list({running});
        auto tracker = makeTracker();
        pass(*tracker);
        QCOMPARE(m_notifications->posted().size(), 0);
        QCOMPARE(tracker->tasks().value(0).state, State::Running);

        m_clock->advance(120);  // the file stays as it was
        // The session is now 5 + 120 = 125 s old and quiet. Its change time is the same as before,
        // so the tracker must not skip it as unchanged while its last state was running.
        pass(*tracker);
        pass(*tracker);
        QCOMPARE(m_notifications->posted().size(), 1);
        const SystemNotification first = m_notifications->posted().constFirst();
        QCOMPARE(first.title, QString("Claude ist fertig"));
        // The subtitle is the last part of the session's folder, and the body is the session's
        // title.
        QCOMPARE(first.subtitle, QString("kelto"));
        QCOMPARE(first.body, QString("Fix the build"));
        QVERIFY(first.sound);
        QCOMPARE(first.thread, QString("claude:s"));
        // The thread names the session and groups its notifications. The identifier adds the turn,
        // so a later turn of that session gets a notification of its own.
        QCOMPARE(first.identifier, QString("claude:s#u1"));
        QCOMPARE(first.userInfo, (QHash<QString, QString>{{"agent", "claude"}, {"session", "s"}}));

        // A new turn: nothing while it runs, one notification when it ends.
        list({session(ArchiveAgent::Claude, "s", claudeTurn("u1", "end_turn") + claudeTurn("u2", "end_turn"), 5)});
        pass(*tracker);
        QCOMPARE(m_notifications->posted().size(), 1);
        // The new turn was 5 s old and counted as running. Two more minutes make it quiet, and u2
        // is announced under its own key.
        m_clock->advance(120);
        pass(*tracker);
        QCOMPARE(m_notifications->posted().size(), 2);
        QCOMPARE(m_notifications->posted().constLast().identifier, QString("claude:s#u2"));
    }

    void notificationForEachEnd_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("agent");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("sound");
        // A sound belongs to a finished turn; the aborted and failed ones are shown silently.
        QTest::newRow("codex finished") << int(State::Completed) << int(ArchiveAgent::Codex) << "Codex ist fertig"
                                        << true;
        QTest::newRow("codex aborted") << int(State::Cancelled) << int(ArchiveAgent::Codex) << "Codex: abgebrochen"
                                       << false;
        QTest::newRow("codex error") << int(State::Failed) << int(ArchiveAgent::Codex) << "Codex: Fehler" << false;
        QTest::newRow("claude error") << int(State::Failed) << int(ArchiveAgent::Claude) << "Claude: Fehler" << false;
    }

    void notificationForEachEnd() {
        QFETCH(int, state);
        QFETCH(int, agent);
        QFETCH(QString, title);
        QFETCH(bool, sound);
        markLaunchedBefore();
        auto tracker = makeTracker();
        // Going straight to apply() allows any state without writing a matching file. The empty
        // map means that no account is known for either agent.
        tracker->apply(results({task("a", State(state), "t", 60, ArchiveAgent(agent))}), {});
        QCOMPARE(postedTitles(), QStringList{title});
        QCOMPARE(m_notifications->posted().constFirst().sound, sound);
    }

    void nothingPostedButRecorded_data() {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("permission");  // -1: the answer never comes
        QTest::newRow("setting off") << QVariant(false) << 1;
        QTest::newRow("permission denied") << QVariant() << 0;
        QTest::newRow("permission not yet decided") << QVariant() << -1;
    }

    void nothingPostedButRecorded() {
        QFETCH(QVariant, setting);
        QFETCH(int, permission);
        // Turns the number of the table into the three answers: -1 is undecided, 0 denied and 1
        // allowed.
        const std::optional<bool> allowed = permission < 0 ? std::nullopt : std::optional<bool>(permission == 1);
        markLaunchedBefore();
        RawDefaults(*m_defaults).set(TaskSettings::notify.name(), setting);
        m_notifications->setAllowed(allowed);
        auto tracker = makeTracker();
        QCOMPARE(tracker->notificationsAllowed(), allowed);
        tracker->apply(results({task("a", State::Completed)}), {});
        QCOMPARE(m_notifications->posted().size(), 0);
        // The turn is recorded although nothing was shown. That record is what keeps it silent in
        // the second half of this test.
        QVERIFY(TaskNotificationLedger(*m_defaults).keys().contains("claude:a#t"));

        // Allowing later does not bring back what was recorded.
        RawDefaults(*m_defaults).set(TaskSettings::notify.name(), true);
        m_notifications->setAllowed(true);
        tracker->refreshPermission();
        tracker->apply(results({task("a", State::Completed)}), {});
        QCOMPARE(m_notifications->posted().size(), 0);
        // The turn of b has no record, so it shows that posting works now and that a was held back
        // by the ledger.
        tracker->apply(results({task("b", State::Completed)}), {});
        QCOMPARE(m_notifications->posted().size(), 1);
    }

    void settingOtherThanABoolAnnounces() {
        markLaunchedBefore();
        // A text is not a bool, so it does not switch the announcements off, whatever it says.
        RawDefaults(*m_defaults).set(TaskSettings::notify.name(), "no");
        auto tracker = makeTracker();
        tracker->apply(results({task("a", State::Completed)}), {});
        QCOMPARE(m_notifications->posted().size(), 1);
    }

    void grantingAPermissionTakesEffectAtOnce() {
        markLaunchedBefore();
        m_notifications->setAllowed(std::nullopt);
        // The fake grants the request at once, so the new permission can be compared without
        // waiting and without another refreshPermission().
        m_notifications->setGrantOnRequest(true);
        auto tracker = makeTracker();
        QVERIFY(!tracker->notificationsAllowed());
        tracker->requestPermission();
        QCOMPARE(tracker->notificationsAllowed(), std::optional<bool>(true));
        tracker->apply(results({task("a", State::Completed)}), {});
        QCOMPARE(m_notifications->posted().size(), 1);
    }

    // The turn seen longest ago goes: one seen again (the latest turn of a
    // session still listed) stays, so a restart cannot announce it twice.
    void ledgerKeepsThe400SeenLast() {
        QStringList full;
        // Fills the ledger exactly to its limit, with k0 as the oldest entry and k399 as the
        // latest.
        for (int i = 0; i < 400; ++i)
            full << QStringLiteral("claude:k%1#t").arg(i);
        RawDefaults(*m_defaults).set(TaskSettings::notified.name(), full);
        auto tracker = makeTracker();
        tracker->apply(results({task("k0", State::Completed), task("new", State::Cancelled)}), {});
        const QStringList ledger = TaskNotificationLedger(*m_defaults).keys();
        QCOMPARE(ledger.size(), 400);
        // Seeing k0 again moves it to the end and the new turn follows it, which makes 401. The
        // oldest is now k1 and is dropped, so the list begins with k2 and ends with k0 and new.
        QCOMPARE(ledger.constFirst(), QString("claude:k2#t"));
        QCOMPARE(ledger.mid(398), QStringList({"claude:k0#t", "claude:new#t"}));
        QCOMPARE(postedTitles(), QStringList{"Claude: abgebrochen"});  // k0 was recorded before
    }

    // Sessions still listed keep their scope when the map is full; the one
    // seen longest ago goes.
    void scopesDropTheLeastRecentlySeen() {
        markLaunchedBefore();
        QVariantMap scopes;
        QStringList seen;
        // Fills the map to its limit of 300 and gives it an order in which s0 was seen longest
        // ago.
        for (int i = 0; i < 300; ++i) {
            scopes.insert(QStringLiteral("claude:s%1").arg(i), "A");
            seen << QStringLiteral("claude:s%1").arg(i);
        }
        RawDefaults(*m_defaults).set(TaskSettings::scopes.name(), scopes);
        RawDefaults(*m_defaults).set(TaskSettings::scopesSeen.name(), seen);
        auto tracker = makeTracker();
        // s0 is listed again (unchanged, so no task); s300 is new.
        tracker->apply({{task("s0", State::Completed).session, std::nullopt},
                        {task("s300", State::Completed).session, task("s300", State::Completed)}},
                       {{"claude", "B"}});
        const QVariantMap stored = RawDefaults(*m_defaults).dictionary(TaskSettings::scopes.name()).value();
        // Listing s0 moves it to the end of the order, and s300 makes 301 entries. The one seen
        // longest ago is then s1, so it goes and 300 remain. A session without a task still counts
        // as seen.
        QCOMPARE(stored.size(), 300);
        QVERIFY(stored.contains("claude:s0"));
        QVERIFY(!stored.contains("claude:s1"));
        // A new session gets the account that is current when it is first seen, here B, while the
        // old entries keep theirs.
        QCOMPARE(stored.value("claude:s300").toString(), QString("B"));
        const QStringList order = RawDefaults(*m_defaults).stringArray(TaskSettings::scopesSeen.name()).value();
        QCOMPARE(order.size(), 300);
        QCOMPARE(order.mid(298), (QStringList{"claude:s0", "claude:s300"}));
    }

    void scopesWithoutAnOrderAreDroppedFirst() {
        QVariantMap scopes;
        for (int i = 0; i < 300; ++i)
            scopes.insert(QStringLiteral("claude:s%1").arg(i, 3, 10, QChar('0')), "A");
        RawDefaults(*m_defaults).set(TaskSettings::scopes.name(), scopes);
        RawDefaults(*m_defaults).set(TaskSettings::scopesSeen.name(), QStringList{"claude:s000"});
        auto tracker = makeTracker();
        tracker->apply(results({task("new", State::Completed)}), {{"claude", "A"}});
        const QVariantMap stored = RawDefaults(*m_defaults).dictionary(TaskSettings::scopes.name()).value();
        QCOMPARE(stored.size(), 300);
        QVERIFY(stored.contains("claude:s000"));
        // Of the 300 old entries, s000 alone has a place in the order. The new session makes one
        // too many, and the first entry without a place, s001, is dropped.
        QVERIFY(!stored.contains("claude:s001"));
        QVERIFY(stored.contains("claude:new"));
    }

    void tasksBelongToTheAccountTheyWereFirstSeenUnder() {
        markLaunchedBefore();
        auto tracker = makeTracker();
        // First seen with no account known: shown only while there is none.
        tracker->apply(results({task("free", State::Completed, "1")}), {});
        QCOMPARE(tracker->tasks().size(), 1);
        // The "?" records that the session was first seen while no account was known.
        QCOMPARE(tracker->tasks().constFirst().account, std::optional<QString>("?"));
        // First seen under A.
        tracker->apply(results({task("a", State::Completed, "1")}), {{"claude", "A"}});
        // The session named free is stored under "?" and does not belong to A, so a alone is
        // shown.
        QCOMPARE(tracker->tasks().size(), 1);
        QCOMPARE(tracker->tasks().constFirst().session.id, QString("a"));
        QCOMPARE(m_notifications->posted().size(), 2);
        // Under B: a's next turn is neither shown nor announced.
        tracker->apply(results({task("a", State::Completed, "2")}), {{"claude", "B"}});
        QCOMPARE(tracker->tasks().size(), 0);
        // The two notifications are those of free and a. The scope of a stays A, so its turn 2
        // adds none while B is current.
        QCOMPARE(m_notifications->posted().size(), 2);
        // A again: shown again; Codex is not concerned by Claude's account.
        tracker->apply(results({task("c", State::Completed, "1", 30, ArchiveAgent::Codex)}), {{"claude", "A"}});
        QCOMPARE(tracker->tasks().size(), 2);
        // The newest comes first: c changed 30 s ago and a 60 s ago. The Codex task is shown
        // because the map names an account for Claude and none for Codex.
        QCOMPARE(tracker->tasks().constFirst().session.id, QString("c"));
    }

    // A first launch's first pass can run before the account check: what it
    // saw joins the account the check finds, and later turns are announced.
    void sessionsSeenBeforeTheAccountIsKnownJoinIt() {
        list({session(ArchiveAgent::Claude, "old", claudeTurn("u1", "end_turn"), 600)});
        auto tracker = makeTracker();
        pass(*tracker);
        QCOMPARE(tracker->tasks().value(0).account, std::optional<QString>("?"));

        // The next pass reads the fingerprint from the defaults, as it would after an account
        // check.
        setFingerprint("claude", "A");
        pass(*tracker);
        QCOMPARE(tracker->tasks().size(), 1);
        QCOMPARE(tracker->tasks().constFirst().account, std::optional<QString>("A"));
        // The stored scope has to change as well as the published task. If it stayed "?", the
        // session would not belong to A.
        QCOMPARE(TaskScopes::stored(*m_defaults, "claude:old"), std::optional<QString>("A"));

        list({session(ArchiveAgent::Claude, "old", claudeTurn("u2", "end_turn"), 100)});
        pass(*tracker);
        // The first turn was recorded silently by the first look. The title is that of u2, which
        // has a new key and a session that now belongs to the account.
        QCOMPARE(postedTitles(), QStringList{"Claude ist fertig"});
    }

    // An account that could not be identified takes nothing over.
    void anUnidentifiedAccountAdoptsNothing() {
        list({session(ArchiveAgent::Claude, "old", claudeTurn("u1", "end_turn"), 600)});
        auto tracker = makeTracker();
        pass(*tracker);
        // This text stands for an account that is there but could not be identified. Adopting
        // sessions into it could mix those of different accounts, so the scope stays "?".
        setFingerprint("claude", "unknown");
        pass(*tracker);
        QCOMPARE(TaskScopes::stored(*m_defaults, "claude:old"), std::optional<QString>("?"));
    }

    void belongs_data() {
        QTest::addColumn<QString>("account");  // null: none
        QTest::addColumn<QString>("current");  // null: none
        QTest::addColumn<bool>("belongs");
        QTest::newRow("none, none") << QString() << QString() << true;
        QTest::newRow("?, none") << "?" << QString() << true;
        // A session seen without an account belongs to no named account; "?" matches just the case
        // of no current one.
        QTest::newRow("?, A") << "?" << "A" << false;
        QTest::newRow("none, A") << QString() << "A" << false;
        QTest::newRow("A, A") << "A" << "A" << true;
        QTest::newRow("A, B") << "A" << "B" << false;
        QTest::newRow("A, none") << "A" << QString() << false;
        // The unidentified account is compared like any other name, so it matches itself.
        QTest::newRow("unknown, unknown") << "unknown" << "unknown" << true;
    }

    void belongs() {
        QFETCH(QString, account);
        QFETCH(QString, current);
        QFETCH(bool, belongs);
        // A null QString stands for no account here. An empty text that is not null would become
        // an account with an empty name.
        const auto optional = [](const QString& text) {
            return text.isNull() ? std::nullopt : std::optional<QString>(text);
        };
        QCOMPARE(AgentTaskTracker::belongs(optional(account), optional(current)), belongs);
    }

    void publishesTheLastDayNewestFirstAndLogsCounts() {
        markLaunchedBefore();
        auto tracker = makeTracker();
        tracker->apply(results({task("old", State::Completed, "t", 25 * 3600), task("mid", State::Completed, "t", 3600),
                                task("new", State::Running, "t", 10), task("x", State::Failed, "t", 23 * 3600)}),
                       {});
        QStringList ids;
        for (const AgentTask& t : tracker->tasks())
            ids << t.session.id;
        // The task of 25 hours ago is older than a day and is left out, while the one of 23 hours
        // ago stays. The rest is ordered by age: 10 s, 1 h, 23 h.
        QCOMPARE(ids, (QStringList{"new", "mid", "x"}));
        // The counts cover the published tasks: completed is 1 for mid, since old is not among
        // them.
        QCOMPARE(m_notes.constLast(), QString("tasks: completed 1, failed 1, running 1"));
        // The earlier tasks were seen without an account and do not belong to B, so nothing is
        // left to publish and the counts are empty.
        tracker->apply({}, {{"claude", "B"}});
        QCOMPARE(m_notes.constLast(), QString("tasks: "));
    }

    void aTickDuringAPassIsSkipped() {
        // The semaphore starts without permits, so the first listing stops at it and the pass
        // stays under way for as long as the test needs.
        QSemaphore gate;
        m_archive->gate = &gate;
        list({session(ArchiveAgent::Claude, "s", claudeTurn("u", "end_turn"), 600)});
        auto tracker = makeTracker();
        tracker->refresh();
        // Waits until the pass has reached the gate on the pool; the second refresh() below then
        // surely falls into it.
        QTRY_COMPARE(m_archive->listings.load(), 1);
        tracker->refresh();
        QVERIFY(tracker->passRunning());
        // One permit for each agent's listing. A second pass would find no permit and would not
        // end.
        gate.release(2);
        QTRY_VERIFY(!tracker->passRunning());
        QCOMPARE(m_archive->listings.load(), 2);  // one pass: both agents listed once
        QCOMPARE(tracker->tasks().size(), 1);
        // The semaphore is local to this test, so the archive must not keep its address.
        m_archive->gate = nullptr;
    }

    void startingTwiceStartsOnce() {
        auto tracker = makeTracker();
        // makeTracker() has already read the permission, so the test counts from here.
        const int reads = m_notifications->permissionReads();
        tracker->start();
        QTRY_VERIFY(!tracker->passRunning());
        tracker->start();
        QVERIFY(tracker->started());
        // One read and two listings, one for each agent, belong to the first start(). The second
        // start() adds nothing.
        QCOMPARE(m_notifications->permissionReads(), reads + 1);
        QCOMPARE(m_archive->listings.load(), 2);
    }

    void theFirstPassWaitsForThePermission() {
        RawDefaults(*m_defaults)
            .set(TaskSettings::notified.name(), QStringList());  // a later launch: turns are announced
        list({session(ArchiveAgent::Claude, "s", claudeTurn("u", "end_turn"), 600)});
        // The fake now keeps the permission question open until answerPermission() is called.
        m_notifications->setDeferred(true);
        auto tracker = makeTracker();
        tracker->start();
        // A pass would have been started by now; every one started has run.
        test::finishWork(m_pool);
        QVERIFY(!tracker->passRunning());
        QCOMPARE(m_archive->listings.load(), 0);  // nothing is read while the answer is out
        m_notifications->answerPermission(true);
        // The answer lets the first pass run. Had the pass run before it, the turn would have been
        // recorded without a notification and would never be posted.
        QTRY_COMPARE(m_notifications->posted().size(), 1);
    }

    void openingAPublishedTask_data() {
        QTest::addColumn<bool>("chatPlaced");
        QTest::addColumn<int>("jump");  // 0: the settings open instead
        // Pages are counted from 1 for the jump. The chat is on b and d, the second and fourth,
        // and the first of them is taken.
        QTest::newRow("chat on second and fourth page") << true << 2;
        QTest::newRow("chat on no page") << false << 0;
    }

    void openingAPublishedTask() {
        QFETCH(bool, chatPlaced);
        QFETCH(int, jump);
        if (chatPlaced)
            m_pages = {NotchPage("a", {NotchWidget::Timer}), NotchPage("b", {NotchWidget::Notes, NotchWidget::Chat}),
                       NotchPage("c", {}), NotchPage("d", {NotchWidget::Chat})};
        else
            m_pages = {NotchPage("a", {NotchWidget::Timer})};
        auto tracker = makeTracker();
        const AgentTask codex = task("c1", State::Completed, "t", 60, ArchiveAgent::Codex);
        // The task has to be published before the click, so that the session is found without a
        // lookup in the archive.
        tracker->apply(results({codex}), {});
        m_notifications->click({{"agent", "codex"}, {"session", "c1"}});  // not started: no listener yet
        QCOMPARE(m_pins, 0);
        m_mirror->setOpen(false);  // the card shows the one-line chat
        tracker->start();
        m_notifications->click({{"agent", "codex"}, {"session", "c1"}});
        if (jump == 0) {
            // Without a page for the chat there is nowhere to jump, so the settings for the
            // sections open and the mirror stays closed.
            QCOMPARE(m_settings, QList<SettingsPage>{SettingsPage::Sections});
            QVERIFY(!m_mirror->isOpen());
            QCOMPARE(m_pins, 0);
            return;
        }
        QCOMPARE(m_jumps, QList<int>{jump});
        QCOMPARE(m_pins, 1);
        // The mirror was closed before, so opening the task must also open it, set its agent and
        // filter, and select the session.
        QVERIFY(m_mirror->isOpen());
        QCOMPARE(m_mirror->agent(), ArchiveAgent::Codex);
        QCOMPARE(m_mirror->filterAgent(), std::optional<ArchiveAgent>(ArchiveAgent::Codex));
        QCOMPARE(m_mirror->selected(), std::optional<ArchiveSession>(codex.session));
    }

    void clicksWithoutAValidSessionDoNothing_data() {
        QTest::addColumn<QString>("agent");    // null: no entry
        QTest::addColumn<QString>("session");  // null: no entry
        // The agent is unknown but the session id is that of a published task. An id on its own
        // must not be enough to open something.
        QTest::newRow("unknown agent") << "grok" << "a";
        QTest::newRow("no session") << "claude" << QString();
        QTest::newRow("no agent") << QString() << "a";
    }

    void clicksWithoutAValidSessionDoNothing() {
        QFETCH(QString, agent);
        QFETCH(QString, session);
        QHash<QString, QString> userInfo;
        // A null column leaves its key out altogether, which differs from an entry with an empty
        // text.
        if (!agent.isNull())
            userInfo.insert("agent", agent);
        if (!session.isNull())
            userInfo.insert("session", session);
        auto tracker = makeTracker();
        tracker->apply(results({task("a", State::Completed)}), {});
        // Called directly, since the tracker is not started and does not listen for clicks yet.
        tracker->activate(userInfo);
        // Any lookup the click started has been answered and its answer handled.
        test::finishWork(m_pool);
        QCOMPARE(m_pins + m_jumps.size() + m_settings.size(), 0);
    }

    // A session no longer published is looked up in its own agent's archive,
    // when it belongs to the current account.
    void openingASessionNotPublished_data() {
        QTest::addColumn<QString>("scope");       // empty: none recorded
        QTest::addColumn<QString>("current");     // empty: no account
        QTest::addColumn<int>("agent");
        QTest::addColumn<bool>("shown");
        QTest::newRow("current account") << "A" << "A" << int(ArchiveAgent::Claude) << true;
        QTest::newRow("never scoped, no account") << "" << "" << int(ArchiveAgent::Claude) << true;
        QTest::newRow("another account") << "A" << "B" << int(ArchiveAgent::Claude) << false;
        QTest::newRow("only the other agent has that id") << "A" << "A" << int(ArchiveAgent::Codex) << false;
    }

    void openingASessionNotPublished() {
        QFETCH(QString, scope);
        QFETCH(QString, current);
        QFETCH(int, agent);
        QFETCH(bool, shown);
        // Three days is past the one day that is published, and no pass runs here, so open() has
        // to look the session up.
        const ArchiveSession old = session(ArchiveAgent::Claude, "old", claudeTurn("u", "end_turn"), 3 * 86400);
        list({old});
        if (!scope.isEmpty()) {
            // The scope is stored for both agents. In the row for Codex the account therefore
            // matches, and the missing session in that agent's archive is the reason nothing
            // opens.
            RawDefaults(*m_defaults)
                .set(TaskSettings::scopes.name(), QVariantMap{{"claude:old", scope}, {"codex:old", scope}});
        }
        if (!current.isEmpty()) {
            setFingerprint("claude", current);
            setFingerprint("codex", current);
        }
        auto tracker = makeTracker();
        tracker->open(ArchiveAgent(agent), "old");
        if (shown) {
            // The lookup runs on the pool, so the jump comes later than the call. Page 2 is where
            // the pages of init() have the chat.
            QTRY_COMPARE(m_jumps, QList<int>{2});
            QCOMPARE(m_mirror->selected(), std::optional<ArchiveSession>(old));
        } else {
            test::finishWork(m_pool);  // the lookup, if one ran, has been answered
            QCOMPARE(m_jumps, QList<int>{});
            QVERIFY(!m_mirror->selected());
        }
    }

    void anAccountChangeDuringTheLookupShowsNothing() {
        list({session(ArchiveAgent::Claude, "old", claudeTurn("u", "end_turn"), 3 * 86400)});
        RawDefaults(*m_defaults).set(TaskSettings::scopes.name(), QVariantMap{{"claude:old", "A"}});
        setFingerprint("claude", "A");
        // Holds the lookup open, so that the account can change between its start and its answer.
        QSemaphore gate;
        m_archive->gate = &gate;
        auto tracker = makeTracker();
        tracker->open(ArchiveAgent::Claude, "old");
        // The listing has begun, which means the session passed the check against account A before
        // the change below.
        QTRY_COMPARE(m_archive->listings.load(), 1);
        setFingerprint("claude", "B");
        // One permit is enough, since a lookup lists the archive of the session's own agent.
        gate.release();
        test::finishWork(m_pool);  // the lookup has found the session and its answer was handled
        // The session was found, but it belongs to A and B is current now. The account has to be
        // compared again when the answer arrives, not just when the lookup starts.
        QCOMPARE(m_jumps, QList<int>{});
        m_archive->gate = nullptr;
    }
};

KELTO_TEST(AgentTaskTrackerTest)
#include "AgentTaskTrackerTest.moc"
