/*
 * Checks the object that keeps the sign-in state of the agents: how results are applied, when
 * checks run, and what signing in opens or starts. Results are either applied directly or come
 * from a scripted checker that runs on a work pool and can be held in the middle of a call, which
 * makes overlapping checks repeatable. The state and the account binding change at once, while the
 * hooks follow through the event loop, so tests let that loop run before they look at the recorded
 * events. Fakes stand in for the desktop and a manual clock for the time.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/providers/AccountScope.h"
#include "model/providers/AgentAccountChecker.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderTools.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeRunningApplications.h"
#include "platform/fake/FakeTerminalLauncher.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>

using namespace kelto;
using State = AgentAccountState;
using Checked = AgentAccountChecked;

using OptionalText = std::optional<QString>;

namespace {

const QString abcDigest = QStringLiteral("ba7816bf");  // the fingerprint of "abc"

// Status checks as a test scripts them: one answer per agent, every call
// recorded. A gate, when set, holds the next calls until it is opened.
class ScriptedChecks {
public:
    // Called by the test while checks may be running on pool threads, hence the lock. A second
    // answer for the same agent replaces the first.
    void answer(const ProviderKind& kind, const Checked& checked) {
        std::lock_guard lock(m_mutex);
        m_answers.insert(kind, checked);
    }
    // The `number`-th call (from 1) waits until release() and then answers `checked`.
    void holdCall(int number, const Checked& checked) {
        // The number counts the calls of all agents together, so a test has to know the order in
        // which its checks start.
        std::lock_guard lock(m_mutex);
        m_held.insert(number, checked);
    }
    // Far more permits than a test holds calls. The surplus stays in the semaphore, so a call held
    // later passes straight through.
    void release() { m_gate.release(1000); }
    // Lets one held call answer.
    void releaseOne() { m_gate.release(1); }

    // Returns a copy taken under the lock, so the test can poll it while checks are still adding
    // to the list.
    QStringList calls() const {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    int mostAtOnce() const { return m_mostAtOnce; }
    int running() const { return m_running; }

    // The function keeps a pointer to this object, which therefore has to outlive the accounts and
    // any check still on the pool.
    AgentAccounts::Checker checker() {
        return [this](const ProviderKind& kind) { return check(kind); };
    }

private:
    // Runs on a pool thread. It counts itself in, records the call, picks its answer, waits if it
    // is held, and counts itself out.
    Checked check(const ProviderKind& kind) {
        const int running = ++m_running;
        m_mostAtOnce = std::max(m_mostAtOnce.load(), running);
        std::optional<Checked> held;
        Checked answer;
        {
            // The lock ends with this block, before the wait at the gate. Waiting with it held
            // would block calls(), which the tests poll before they open the gate.
            std::lock_guard lock(m_mutex);
            m_calls << kind.rawValue();
            // The call was just appended, so the size of the list is its own number, counted from
            // 1.
            if (m_held.contains(int(m_calls.size())))
                held = m_held.value(int(m_calls.size()));
            // An agent without a scripted answer is reported as unknown and without identity.
            answer = m_answers.value(kind, Checked{State::unknown(), std::nullopt});
        }
        if (held) {
            m_gate.acquire();
            // A held call gives the answer fixed by holdCall(), whatever was scripted for the
            // agent in the meantime.
            answer = *held;
        }
        // Counted out only after the gate, so a held call shows as running.
        --m_running;
        return answer;
    }

    // Mutable so that the const calls() can lock it.
    mutable std::mutex m_mutex;
    QHash<ProviderKind, Checked> m_answers;
    QHash<int, Checked> m_held;
    QStringList m_calls;
    QSemaphore m_gate;
    std::atomic<int> m_running = 0;
    std::atomic<int> m_mostAtOnce = 0;
};

}  // namespace

class AgentAccountsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ScriptedChecks> m_checks;
    std::shared_ptr<FakeWorkspace> m_workspace;
    std::shared_ptr<FakeTerminalLauncher> m_terminal;
    std::shared_ptr<FakeAccessibility> m_accessibility;
    std::shared_ptr<FakeAppDirectory> m_apps;
    std::shared_ptr<FakeRunningApplications> m_running;
    std::unique_ptr<AgentAccountChecker> m_checker;
    // The one member that init() does not renew. It serves all tests in turn, so cleanup() has to
    // empty it.
    WorkPool m_pool{QStringLiteral("test"), 4};
    std::unique_ptr<AgentAccounts> m_accounts;
    QStringList m_events;  // what the hooks were asked to do, in order

    // Builds the object under test around a given checker; a second call within a test replaces
    // the one from init().
    void makeAccounts(AgentAccounts::Checker checker) {
        AgentAccounts::Timing timing;
        // A watch checks every 10 ms and at most three times, so a test can wait for its end.
        timing.watchIntervalMs = 10;
        timing.watchChecks = 3;
        const AgentAccounts::Desktop desktop{*m_accessibility, *m_terminal, *m_workspace};
        m_accounts =
            std::make_unique<AgentAccounts>(*m_defaults, *m_clock, std::move(checker), m_pool, desktop, timing);
        // The hooks only write down that they were called, so a test can compare both the calls
        // and their order.
        m_accounts->setHooks({[this](const QString& fingerprint) { m_events << "use " + fingerprint; },
                              [this] { m_events << "accountsChanged"; }});
    }

    // Runs what the event loop has queued (the account-change steps that
    // follow an applied check).
    static void settle() {
        // Several rounds, so that a step queued by another step is handled as well.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The raw stored map, or an invalid variant if nothing was ever bound.
    QVariant bindings() const { return RawDefaults(*m_defaults).value("notchAccountFingerprints"); }

    // Hands `start` a callback and runs the event loop until it is called. The result is true at
    // once if that happened inside `start`, and false after 5 s without it.
    bool waitFor(const std::function<void(std::function<void()>)>& start) {
        bool done = false;
        start([&done] { done = true; });
        return QTest::qWaitFor([&] { return done; }, 5000);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_clock = std::make_unique<ManualClock>();
        m_checks = std::make_unique<ScriptedChecks>();
        m_workspace = std::make_shared<FakeWorkspace>();
        m_terminal = std::make_shared<FakeTerminalLauncher>();
        m_accessibility = std::make_shared<FakeAccessibility>();
        m_apps = std::make_shared<FakeAppDirectory>();
        m_running = std::make_shared<FakeRunningApplications>();
        m_checker = std::make_unique<AgentAccountChecker>(*m_apps, *m_running, *m_accessibility);
        // The test object lives through all tests, so events recorded by the previous one have to
        // go.
        m_events.clear();
        // Comes last because it uses the defaults, the clock, the scripted checks and the fakes
        // made above.
        makeAccounts(m_checks->checker());
    }

    void cleanup() {
        // The gate is opened first: draining the pool would otherwise wait forever for a held
        // check. The accounts then go before the pool is drained, and the scripted checks only
        // after it, when no thread can still be inside them.
        m_checks->release();
        m_accounts.reset();
        m_pool.drain();
        m_checks.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void accountChange_data() {
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<AgentAccountState>("state");
        QTest::addColumn<OptionalText>("identity");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<QStringList>("events");

        const QString other = *AccountScope::fingerprint(QStringLiteral("other@example.com"));
        // An invalid variant means that no map is stored, before or after.
        const QVariant none;
        const QVariant claudeAbc = QVariantMap{{"claude", abcDigest}};
        const QStringList useAbc{"use " + abcDigest, "accountsChanged"};

        QTest::newRow("first Claude account") << none << "claude" << State::signedIn("ada@example.com")
                                              << OptionalText("ABC") << claudeAbc << useAbc;
        // The state carries another text, but the identity gives the same fingerprint in spite of
        // its case, so no account change is reported.
        QTest::newRow("same account again") << claudeAbc << "claude" << State::signedIn("other text")
                                            << OptionalText("abc") << claudeAbc << QStringList();
        QTest::newRow("another account")
            << claudeAbc << "claude" << State::signedIn() << OptionalText("other@example.com")
            << QVariant(QVariantMap{{"claude", other}}) << QStringList{"use " + other, "accountsChanged"};
        QTest::newRow("signed out keeps the binding")
            << claudeAbc << "claude" << State::signedOut() << OptionalText() << claudeAbc << QStringList();
        QTest::newRow("unreadable keeps the binding")
            << claudeAbc << "claude" << State::unknown() << OptionalText() << claudeAbc << QStringList();
        // An entry "unknown" is new, so the application model is told, but there is no "use"
        // event: the fingerprint hook is called in the Claude rows only. The entry of the other
        // agent stays.
        QTest::newRow("Codex account not identified")
            << claudeAbc << "codex" << State::signedIn("ChatGPT") << OptionalText()
            << QVariant(QVariantMap{{"claude", abcDigest}, {"codex", "unknown"}}) << QStringList{"accountsChanged"};
        // Even with an identity at hand nothing is stored and no hook runs.
        QTest::newRow("Grok never binds")
            << none << "grok" << State::signedIn() << OptionalText("abc") << none << QStringList();
        // One value that is not text voids the whole map. The account then counts as the first one
        // although it was listed, and the broken "codex" entry disappears.
        QTest::newRow("malformed map is replaced")
            << QVariant(QVariantMap{{"claude", abcDigest}, {"codex", qint64(7)}}) << "claude" << State::signedIn()
            << OptionalText("abc") << claudeAbc << useAbc;
    }

    void accountChange() {
        QFETCH(QVariant, before);
        QFETCH(QString, agent);
        QFETCH(AgentAccountState, state);
        QFETCH(OptionalText, identity);
        QFETCH(QVariant, after);
        QFETCH(QStringList, events);
        if (before.isValid())
            RawDefaults(*m_defaults).set("notchAccountFingerprints", before);
        // Both spies have to exist before apply(), which emits its signals directly.
        QSignalSpy changed(m_accounts.get(), &AgentAccounts::accountChanged);
        QSignalSpy states(m_accounts.get(), &AgentAccounts::statesChanged);

        const ProviderKind kind(agent);
        m_accounts->apply({state, identity}, kind);

        // The state is published at once; the reader and the application
        // model hear of the account afterwards.
        QCOMPARE(m_accounts->state(kind), std::optional<State>(state));
        QCOMPARE(states.count(), 1);
        // The hooks have not run yet when apply() returns, but the new binding is already stored,
        // so a hook that reads it finds the new account.
        QCOMPARE(m_events, QStringList());
        QCOMPARE(bindings(), after);
        // The signal goes out once if the row expects events at all, and it names the agent.
        QCOMPARE(changed.count(), events.isEmpty() ? 0 : 1);
        if (!events.isEmpty())
            QCOMPARE(changed.constFirst().constFirst().toString(), agent);
        settle();
        QCOMPARE(m_events, events);

        // The same result again changes nothing and tells no one.
        m_accounts->apply({state, identity}, kind);
        settle();
        QCOMPARE(states.count(), 1);
        QCOMPARE(changed.count(), events.isEmpty() ? 0 : 1);
        QCOMPARE(m_events, events);
    }

    // Data kept before any account was known goes to the first real one;
    // what was kept for "unknown" stays there.
    void firstRealAccountTakesOverUnscopedData() {
        RawDefaults(*m_defaults).set("notchChatLines.codex", QVariantList{"before any account"});
        RawDefaults(*m_defaults).set("notchChatLines.codex.unknown", QVariantList{"while unknown"});
        const ProviderKind codex = ProviderKind::codex();

        // Signed in without identity: the agent is bound to "unknown", and the unscoped value must
        // stay where it is.
        m_accounts->apply({State::signedIn("ChatGPT"), std::nullopt}, codex);
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatLines.codex"), QVariant(QVariantList{"before any account"}));

        // The step from "unknown" to a real account is the one that adopts the unscoped value.
        m_accounts->apply({State::signedIn("ChatGPT"), QString("codex:abc")}, codex);
        const QString fingerprint = *AccountScope::fingerprint(QStringLiteral("codex:abc"));
        QVERIFY(!RawDefaults(*m_defaults).contains("notchChatLines.codex"));
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatLines.codex." + fingerprint),
                 QVariant(QVariantList{"before any account"}));
        QCOMPARE(RawDefaults(*m_defaults).value("notchChatLines.codex.unknown"),
                 QVariant(QVariantList{"while unknown"}));
    }

    // Each check is held until the test has seen that it runs alone; a
    // check started beside it would show in the calls and stay running.
    void refreshChecksTheAgentsOneAfterAnother() {
        // Three different states, so that the comparison at the end also shows that each result
        // reached its own agent.
        m_checks->holdCall(1, {State::signedOut(), std::nullopt});
        m_checks->holdCall(2, {State::missing(), std::nullopt});
        m_checks->holdCall(3, {State::needsPermission(), std::nullopt});
        bool done = false;
        m_accounts->refresh([&done] { done = true; });
        for (int call = 1; call <= 3; ++call) {
            QTRY_COMPARE(int(m_checks->calls().size()), call);
            // The current call cannot have ended, as its permit comes only with the next line, so
            // a count of 1 proves that nothing runs beside it.
            QCOMPARE(m_checks->running(), 1);
            m_checks->releaseOne();
        }
        QTRY_VERIFY(done);
        // The order is part of the contract; the hold numbers above depend on it.
        QCOMPARE(m_checks->calls(), (QStringList{"claude", "codex", "grok"}));
        QCOMPARE(m_checks->mostAtOnce(), 1);
        QCOMPARE(m_accounts->states(), (QHash<ProviderKind, State>{{ProviderKind::claude(), State::signedOut()},
                                                                  {ProviderKind::codex(), State::missing()},
                                                                  {ProviderKind::grok(), State::needsPermission()}}));
        QVERIFY(!m_accounts->isChecking());
    }

    void refreshWhileOneRunsReturnsAtOnce() {
        // Holding the first call keeps the first refresh open while the second one is asked for.
        m_checks->holdCall(1, {State::signedOut(), std::nullopt});
        bool firstDone = false;
        m_accounts->refresh([&] { firstDone = true; });
        bool secondDone = false;
        m_accounts->refresh([&] { secondDone = true; });
        // Tested without running the event loop: the second callback was called inside refresh()
        // itself.
        QVERIFY(secondDone);
        QVERIFY(!firstDone);
        m_checks->release();
        QTRY_VERIFY(firstDone);
        // One call for each of the three agents, so the second refresh added no check of its own.
        QCOMPARE(int(m_checks->calls().size()), 3);
    }

    void verifyAtMostEveryThirtySeconds() {
        const ProviderKind claude = ProviderKind::claude();
        // The first call really checks and starts the limit for this agent. The manual clock
        // stands still unless a test advances it.
        QVERIFY(waitFor([&](auto done) { m_accounts->verify(claude, done); }));
        m_clock->advance(10);
        // Only 10 s later the callback still comes, but no check is run.
        QVERIFY(waitFor([&](auto done) { m_accounts->verify(claude, done); }));
        QCOMPARE(m_checks->calls(), QStringList{"claude"});
        // The limit is kept per agent, so a recent check of one does not hold back another.
        QVERIFY(waitFor([&](auto done) { m_accounts->verify(ProviderKind::codex(), done); }));
        // 10 + 21 = 31 s since the first check, just past the limit, so the next call checks
        // again.
        m_clock->advance(21);
        QVERIFY(waitFor([&](auto done) { m_accounts->verify(claude, done); }));
        // Neither this agent nor a user-defined one is checked by verify(), yet the callback has
        // to come, or a caller would wait forever.
        QVERIFY(waitFor([&](auto done) { m_accounts->verify(ProviderKind::grok(), done); }));
        QVERIFY(waitFor([&](auto done) { m_accounts->verify(ProviderKind("mine"), done); }));
        QCOMPARE(m_checks->calls(), (QStringList{"claude", "codex", "claude"}));
    }

    // A check that started earlier but ends later must not undo a newer one.
    void olderCheckNeverOverwritesANewerResult() {
        const ProviderKind claude = ProviderKind::claude();
        // Call 1 is the one made by verify(); its late answer says signed out, while the refresh
        // gets the scripted signed-in answer.
        m_checks->holdCall(1, {State::signedOut(), std::nullopt});
        m_checks->answer(claude, {State::signedIn("ada@example.com"), QString("abc")});
        bool verified = false;
        m_accounts->verify(claude, [&] { verified = true; });
        // The refresh may start only when call 1 is under way. Otherwise its own first check could
        // take that number and be held instead.
        QTRY_COMPARE(int(m_checks->calls().size()), 1);
        // Completes while the older check is still held, so the pool has to run a second check
        // beside it.
        QVERIFY(waitFor([this](auto done) { m_accounts->refresh(done); }));
        QCOMPARE(m_accounts->state(claude), std::optional<State>(State::signedIn("ada@example.com")));
        // Now the older check ends with its signed-out answer, which must be discarded although it
        // arrives last.
        m_checks->release();
        QTRY_VERIFY(verified);
        QCOMPARE(m_accounts->state(claude), std::optional<State>(State::signedIn("ada@example.com")));
    }

    void signInOfAMissingAgentOpensItsInstallPage_data() {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("claude") << "claude" << QUrl("https://docs.anthropic.com/en/docs/claude-code/setup");
        QTest::newRow("codex") << "codex"
                               << QUrl("https://github.com/openai/codex#installing-and-running-codex-cli");
        QTest::newRow("grok") << "grok" << QUrl("https://grok.com/");
    }

    void signInOfAMissingAgentOpensItsInstallPage() {
        QFETCH(QString, agent);
        QFETCH(QUrl, page);
        const ProviderKind kind(agent);
        // The missing state has to be known first, as it is what sends signIn() to the install
        // page.
        m_accounts->apply({State::missing(), std::nullopt}, kind);
        m_accounts->signIn(kind);
        QCOMPARE(m_workspace->openedUrls(), QList<QUrl>{page});
        // Opening the page is all that happens: no login is started, the state stays, and no
        // accessibility permission is asked for.
        QVERIFY(!m_accounts->hasLogin(kind));
        QCOMPARE(m_accounts->state(kind), std::optional<State>(State::missing()));
        QCOMPARE(m_accessibility->trustRequests(), 0);
    }

    void signInWithoutTheToolOpensTheInstallPage() {
        // The test can only hold on a machine without the tool, because the lookup searches the
        // real system.
        if (ProviderRegistry::executable("codex"))
            QSKIP("a codex tool is installed on this machine");
        m_accounts->signIn(ProviderKind::codex());
        QCOMPARE(m_workspace->openedUrls(),
                 QList<QUrl>{QUrl("https://github.com/openai/codex#installing-and-running-codex-cli")});
        // Opening the page records no state: it is still empty, not "missing", as no check has
        // run.
        QVERIFY(!m_accounts->state(ProviderKind::codex()));
    }

    // Terminal sign-in is for tools with a login command only.
    void openInTerminalWithoutALoginCommand_data() {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("grok") << "grok" << QList<QUrl>{QUrl("https://grok.com/")};
        // A user-defined agent has no page either, so nothing is opened at all.
        QTest::newRow("user-defined") << "mine" << QList<QUrl>();
    }

    void openInTerminalWithoutALoginCommand() {
        QFETCH(QString, agent);
        QFETCH(QList<QUrl>, opened);
        m_accounts->openInTerminal(ProviderKind(agent));
        QCOMPARE(m_workspace->openedUrls(), opened);
        // No program may have been started in the terminal in either row.
        QCOMPARE(m_terminal->programs(), QStringList());
    }

    // Grok is signed in by switching accessibility on; the watch then finds it
    // signed in and tells the application model.
    void grokSignInSwitchesAccessibilityOnAndWatches() {
        const ProviderKind grok = ProviderKind::grok();
        const AgentAccountChecker& checker = *m_checker;
        // Replaces the scripted checks of init() by the real checker, for this agent only, so that
        // the watch reads the permission from the fakes.
        makeAccounts([grok, &checker](const ProviderKind& kind) {
            return kind == grok ? checker.checkGrok() : Checked{State::unknown(), std::nullopt};
        });
        // Installed but without permission, so the check gives the state from which signing in has
        // to ask.
        m_apps->install(AgentAccountChecker::grokAppId, {"Grok Bot", {}, {}});
        m_accounts->apply(m_checker->checkGrok(), grok);
        QCOMPARE(m_accounts->state(grok), std::optional<State>(State::needsPermission()));

        // From here on the fake turns the permission on as soon as it is asked for it.
        m_accessibility->setGrantOnRequest(true);
        m_accounts->signIn(grok);
        QCOMPARE(m_accessibility->trustRequests(), 1);
        // signIn() itself leaves the state alone; it changes only when a check of the watch comes
        // back through the event loop.
        QCOMPARE(m_accounts->state(grok), std::optional<State>(State::needsPermission()));
        QTRY_COMPARE(m_accounts->state(grok), std::optional<State>(State::signedIn()));
        // The application model is told once, without a "use" event, and no binding is written, as
        // this agent has no account identity.
        QTRY_COMPARE(m_events, QStringList{"accountsChanged"});
        QVERIFY(!bindings().isValid());
    }

    void watchGivesUpAfterItsLastCheck() {
        // The answer never becomes signed in, so only the limit on the number of checks can end
        // the watch.
        m_checks->answer(ProviderKind::grok(), {State::needsPermission(), std::nullopt});
        m_accounts->signIn(ProviderKind::grok());
        // Three is the number of checks set in makeAccounts().
        QTRY_COMPARE(int(m_checks->calls().size()), 3);
        // Once the watch has ended no further check is scheduled.
        QTRY_VERIFY(!m_accounts->isWatching(ProviderKind::grok()));
        QCOMPARE(int(m_checks->calls().size()), 3);
        // A watch that ends without a sign-in must not tell the application model anything.
        QCOMPARE(m_events, QStringList());
    }
};

KELTO_TEST(AgentAccountsTest)
#include "AgentAccountsTest.moc"
