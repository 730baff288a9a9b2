/*
 * Drives AgentAccounts through background and terminal sign-ins, with a shell script in place of
 * the agent's tool and fakes for browser and terminal. The script and the tests talk through files
 * in a state folder: a marker makes the login wait, status.json holds the login, and "calls" logs
 * the runs. AgentAccounts starts the login process, publishes the page it prints, and has the
 * account checked on the pool; its hooks write to m_events. Most results arrive through the event
 * loop and are polled for.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "model/providers/AccountScope.h"
#include "model/providers/AgentAccountChecker.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/AgentSignInProcess.h"
#include "model/providers/AgentSignInScript.h"
#include "model/providers/ProviderTools.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeRunningApplications.h"
#include "platform/fake/FakeTerminalLauncher.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;
using State = AgentAccountState;

namespace {

const QUrl loginPage("https://claude.ai/oauth/authorize?code=true&state=abc");

// A stand-in for `claude`: "auth login" prints a local address and then the
// login page in two chunks split inside the address; when the file
// "login-waits" exists it then waits for input that never comes, otherwise
// it signs in. "auth status --json" reports what the login left. Every run
// appends its arguments to "calls".
QByteArray claudeScript(const QString& state) {
    const QByteArray folder = "'" + state.toUtf8() + "'";
    // The local address comes first to show that it is not taken for the login page. The page then
    // arrives as ".../oauth/auth" and, 0.3 seconds later, "orize?code=true&state=abc", so a reader
    // that took the first chunk as complete would publish a cut address. The case looks at the
    // first two arguments only, so "--json" does not matter. Without status.json the status
    // command prints nothing.
    return "#!/bin/sh\n"
           "echo \"$*\" >> " + folder + "/calls\n"
           "case \"$1 $2\" in\n"
           "'auth status') cat " + folder + "/status.json 2>/dev/null ;;\n"
           "'auth login')\n"
           "  printf 'Opening browser at https://localhost:54545/callback\\n'\n"
           "  printf \"If the browser didn't open, visit: https://claude.ai/oauth/auth\"\n"
           "  sleep 0.3\n"
           "  printf 'orize?code=true&state=abc\\nPaste code here if prompted > '\n"
           "  if [ -f " + folder + "/login-waits ]; then read answer; fi\n"
           "  printf '{\"loggedIn\":true,\"email\":\"ada@example.com\",\"orgId\":\"org-1\"}' > " + folder +
           "/status.json\n"
           "  ;;\n"
           "esac\n";
}

}  // namespace

// Background sign-in with a login process, and the terminal sign-in.
class AgentAccountsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    std::shared_ptr<FakeWorkspace> m_workspace;
    std::shared_ptr<FakeTerminalLauncher> m_terminal;
    FakeAccessibility m_accessibility;
    const FakeAppDirectory m_apps;
    const FakeRunningApplications m_running;
    const AgentAccountChecker m_checker{m_apps, m_running, m_accessibility};
    WorkPool m_pool{QStringLiteral("test"), 4};
    // Declared after the objects it is built from, so it is also destroyed before them if cleanup
    // did not run.
    std::unique_ptr<AgentAccounts> m_accounts;
    // Both hooks write to this one list, so a single comparison checks the calls and their order.
    QStringList m_events;

    // Without a name this is the state folder itself.
    QString state(const QString& name = {}) const { return m_home->path("claude-state/" + name); }

    void writeClaude(const QByteArray& script) {
        m_home->writeFile(".local/bin/claude", script);
        QFile::setPermissions(m_home->path(".local/bin/claude"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Can be called again within a test to replace the accounts made by init with ones that have
    // another time limit.
    void makeAccounts(int loginTimeLimitMs) {
        AgentAccounts::Timing timing;
        timing.loginTimeLimitMs = loginTimeLimitMs;
        timing.watchIntervalMs = 20;
        // 500 checks at intervals of 20 ms make a watch of about 10 seconds, longer than the 5
        // seconds that QTRY_COMPARE waits by default.
        timing.watchChecks = 500;
        // Only Claude is real here: nothing else on this machine is run.
        auto checker = [this](const ProviderKind& kind) {
            return kind == ProviderKind::claude() ? m_checker.check(kind)
                                                  : AgentAccountChecked{State::unknown(), std::nullopt};
        };
        const AgentAccounts::Desktop desktop{m_accessibility, *m_terminal, *m_workspace};
        m_accounts = std::make_unique<AgentAccounts>(*m_defaults, *m_clock, checker, m_pool, desktop, timing);
        // The first hook gets the fingerprint of the account to use, the second gets nothing.
        m_accounts->setHooks({[this](const QString& fingerprint) { m_events << "use " + fingerprint; },
                              [this] { m_events << "accountsChanged"; }});
    }

    // Counts starts of the login from the script's own log, where status runs appear as "auth
    // status --json" and do not match. No log means that the tool has not run yet.
    int loginRuns() const {
        QFile calls(state("calls"));
        if (!calls.open(QIODevice::ReadOnly))
            return 0;
        return int(calls.readAll().count("auth login"));
    }

private Q_SLOTS:
    // The home comes first because the other paths lie in it. The state folder has to exist before
    // the script runs, since a shell redirection creates a file but no folder.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_clock = std::make_unique<ManualClock>();
        m_workspace = std::make_shared<FakeWorkspace>();
        m_terminal = std::make_shared<FakeTerminalLauncher>();
        QVERIFY(QDir().mkpath(state()));
        writeClaude(claudeScript(state()));
        m_events.clear();
        // Ten minutes, so the limit plays no part unless a test sets its own.
        makeAccounts(600'000);
    }

    // The order matters. The accounts go first so that they hand no more work to the pool, then
    // the pool finishes what is running, and only then do the defaults and the home go, which that
    // work may still use.
    void cleanup() {
        m_accounts.reset();
        m_pool.drain();
        m_defaults.reset();
        m_home.reset();
    }

    // The login page is published while the process runs; when it ends the
    // state is read anew and the application model is told.
    void backgroundLoginFromPageToSignedIn() {
        const ProviderKind claude = ProviderKind::claude();
        QList<QUrl> published;
        // Each change records what the map holds at that moment. value() returns an empty URL for
        // an agent without an entry, so taking the page back is recorded as QUrl().
        connect(m_accounts.get(), &AgentAccounts::loginPagesChanged, this,
                [&] { published << m_accounts->loginPages().value(claude); });
        m_accounts->signIn(claude);
        // The state changes within the call itself, before the event loop has run.
        QCOMPARE(m_accounts->state(claude), std::optional<State>(State::signingIn()));
        QVERIFY(m_accounts->hasLogin(claude));
        // The page, then none once the process has ended.
        QTRY_COMPARE(published, (QList<QUrl>{loginPage, QUrl()}));

        QTRY_COMPARE(m_accounts->state(claude), std::optional<State>(State::signedIn("ada@example.com")));
        QVERIFY(!m_accounts->hasLogin(claude));
        QVERIFY(m_accounts->loginPages().isEmpty());
        // The fingerprint is made from the same text that the checker reports as identity:
        // address, bar, organisation.
        const QString fingerprint = *AccountScope::fingerprint(QStringLiteral("ada@example.com|org-1"));
        // The new account is taken into use before the first accountsChanged, so a listener that
        // reacts to the change finds it in place.
        QTRY_COMPARE(m_events, (QStringList{"use " + fingerprint, "accountsChanged", "accountsChanged"}));
        QCOMPARE(AccountScope::stored("claude", *m_defaults), std::optional<QString>(fingerprint));
        // Publishing a page does not open it; that takes a call of openLoginPage.
        QVERIFY(m_workspace->openedUrls().isEmpty());

        // With the login over there is no page left to open, which the call reports with false.
        QVERIFY(m_accounts->openLoginPage(claude) == false);
    }

    void publishedPageOpensInTheBrowser() {
        // Opening for writing creates the empty marker, and the temporary QFile closes it at once.
        // It has to be there before signIn, because the script looks for it once, after printing
        // the page.
        QFile(state("login-waits")).open(QIODevice::WriteOnly);
        const ProviderKind claude = ProviderKind::claude();
        m_accounts->signIn(claude);
        QTRY_COMPARE(m_accounts->loginPages().value(claude), loginPage);
        QVERIFY(m_accounts->openLoginPage(claude));
        QCOMPARE(m_workspace->openedUrls(), QList<QUrl>{loginPage});
    }

    void secondSignInWhileOneRunsDoesNothing() {
        QFile(state("login-waits")).open(QIODevice::WriteOnly);
        const ProviderKind claude = ProviderKind::claude();
        m_accounts->signIn(claude);
        QTRY_COMPARE(m_accounts->loginPages().value(claude), loginPage);
        // Created after the page was published, so it counts only what the second call causes.
        QSignalSpy pageChanges(m_accounts.get(), &AgentAccounts::loginPagesChanged);
        m_accounts->signIn(claude);
        // A login that starts is there at once and takes the published page
        // back; this call started none.
        QCOMPARE(m_accounts->findChildren<AgentSignInProcess*>().size(), 1);
        QCOMPARE(pageChanges.count(), 0);
        QCOMPARE(m_accounts->loginPages().value(claude), loginPage);
        // The script's log confirms it from outside: the tool was started for a login once.
        QCOMPARE(loginRuns(), 1);
        // Refresh rounds leave a signing-in agent alone.
        bool refreshed = false;
        m_accounts->refresh([&] { refreshed = true; });
        QTRY_VERIFY(refreshed);
        QCOMPARE(m_accounts->state(claude), std::optional<State>(State::signingIn()));
    }

    void loginThatTakesTooLongIsEnded() {
        QFile(state("login-waits")).open(QIODevice::WriteOnly);
        // 500 ms is more than the 0.3 seconds the script needs to print the whole page, so the
        // page can still appear before the limit ends the waiting login.
        makeAccounts(500);
        const ProviderKind claude = ProviderKind::claude();
        m_accounts->signIn(claude);
        QTRY_COMPARE(m_accounts->loginPages().value(claude), loginPage);
        QTRY_VERIFY(!m_accounts->hasLogin(claude));
        // The page goes together with its process, so nobody is sent to a login that no longer
        // listens.
        QVERIFY(m_accounts->loginPages().isEmpty());
        // Nothing signed in: the status command prints nothing.
        QTRY_VERIFY(!m_accounts->isChecking());
        QCOMPARE(m_accounts->state(claude), std::optional<State>(State::unknown()));
        // An unknown state names no account, so neither hook is called.
        QCOMPARE(m_events, QStringList());
    }

    // The terminal sign-in ends the background login first, hands the
    // terminal the script and watches the agent.
    void terminalSignInReplacesTheBackgroundLogin() {
        QFile(state("login-waits")).open(QIODevice::WriteOnly);
        const ProviderKind claude = ProviderKind::claude();
        m_accounts->signIn(claude);
        QTRY_COMPARE(m_accounts->loginPages().value(claude), loginPage);

        m_accounts->openInTerminal(claude);
        // The script is handed over within the call, even though the background login may still be
        // ending; that end is polled for below.
        QCOMPARE(int(m_terminal->programs().size()), 1);
        const QString script = m_terminal->programs().constFirst();
        QFile file(script);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The expected text comes from the same generator, so this checks which tool, arguments,
        // folders and farewell are passed, not the shell syntax.
        QCOMPARE(file.readAll(),
                 AgentSignInScript::text(*ProviderRegistry::executable("claude"), {"auth", "login"},
                                         ProviderRegistry::searchFolders(),
                                         L("Fertig — dieses Fenster kann zu. kelto liest die Anmeldung gleich neu.")));
        QTRY_VERIFY(!m_accounts->hasLogin(claude));

        // The user completes the login in the terminal; the watch sees it.
        QFile status(state("status.json"));
        // The background login was stopped while waiting and left no status file, so the login
        // seen below can come only from this one.
        QVERIFY(status.open(QIODevice::WriteOnly));
        status.write(R"({"loggedIn":true,"email":"ada@example.com"})");
        status.close();
        QTRY_COMPARE(m_accounts->state(claude), std::optional<State>(State::signedIn("ada@example.com")));
        QTRY_VERIFY(m_events.contains("accountsChanged"));
    }

    void toolThatCannotBeStartedSignsInThroughTheTerminal() {
        // The tool is found and executable, but its interpreter does not exist, so the start
        // itself fails. That is another case than a tool that is not installed.
        writeClaude("#!/nonexistent/interpreter\n");
        m_accounts->signIn(ProviderKind::claude());
        // No polling: the failed start is known and answered with the terminal before signIn
        // returns.
        QVERIFY(!m_accounts->hasLogin(ProviderKind::claude()));
        QCOMPARE(int(m_terminal->programs().size()), 1);
        QVERIFY(m_terminal->programs().constFirst().endsWith("/kelto-Claude-Anmeldung.command"));
    }
};

KELTO_TEST(AgentAccountsTest)
#include "AgentAccountsTest.moc"
