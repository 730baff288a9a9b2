/*
 * Runs AgentAccountChecker against fake command-line tools and checks how exit code, output and
 * login file turn into an account state and an identity. Each data row gets a new TestHome and a
 * new FakeTool that answers with the row's values and records its calls. The home is there before
 * the tool is made, and the tool, local to the test, is gone before cleanup removes the home.
 */
#include "model/providers/AgentAccountChecker.h"
#include "model/providers/ProviderTools.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeRunningApplications.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

using OptionalText = std::optional<QString>;

// The real status commands, answered by stand-ins for the agents' tools.
class AgentAccountCheckerTest : public QObject {
    Q_OBJECT

    const FakeAppDirectory m_apps;
    const FakeRunningApplications m_running;
    const FakeAccessibility m_accessibility;
    // Declared after the three fakes it is built from, because members are initialised in the
    // order of their declaration.
    const AgentAccountChecker m_checker{m_apps, m_running, m_accessibility};

private:
    // Made anew for every row, so a login file written for one row is not found by the next.
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void claude_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<AgentAccountState>("state");
        QTest::addColumn<OptionalText>("identity");
        QTest::newRow("signed in")
            << QByteArray(R"({"loggedIn":true,"authMethod":"claude.ai","email":"ada@example.com",)"
                          R"("orgId":"org-1","subscriptionType":"pro"})" "\n")
            << 0 << AgentAccountState::signedIn("ada@example.com") << OptionalText("ada@example.com|org-1");
        QTest::newRow("signed out") << QByteArray(R"({"loggedIn":false})") << 1 << AgentAccountState::signedOut()
                                    << OptionalText();
        // Output that is not the expected JSON says nothing about the login, so the state is
        // unknown and not signed out, although the exit code is a failure here too.
        QTest::newRow("error text") << QByteArray("Unknown command: auth\n") << 2 << AgentAccountState::unknown()
                                    << OptionalText();
    }

    void claude() {
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        QFETCH(AgentAccountState, state);
        QFETCH(OptionalText, identity);
        test::FakeTool tool("claude");
        tool.setStdout(output);
        tool.setExitCode(exitCode);
        const AgentAccountChecked checked = m_checker.check(ProviderKind::claude());
        QCOMPARE(checked.state, state);
        QCOMPARE(checked.identity, identity);
        QCOMPARE(int(tool.calls().size()), 1);
        QCOMPARE(tool.calls().constFirst().arguments, (QStringList{"auth", "status", "--json"}));
        QCOMPARE(tool.calls().constFirst().workingDirectory, m_home->home());
    }

    // State and identity have different sources: the exit code decides whether there is a login,
    // while the account id comes from the file and gets the prefix "codex:".
    void codex_data() {
        QTest::addColumn<QByteArray>("authFile");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<AgentAccountState>("state");
        QTest::addColumn<OptionalText>("identity");
        QTest::newRow("signed in") << QByteArray(R"({"tokens":{"account_id":"acc-42"}})") << 0
                                   << AgentAccountState::signedIn("ChatGPT") << OptionalText("codex:acc-42");
        // A missing file costs only the identity; the state stays signed in.
        QTest::newRow("no login record: account not identified")
            << QByteArray() << 0 << AgentAccountState::signedIn("ChatGPT") << OptionalText();
        // The login file is present here on purpose: a failing status command wins over it, and
        // its account id must not be reported.
        QTest::newRow("failed") << QByteArray(R"({"tokens":{"account_id":"acc-42"}})") << 1
                                << AgentAccountState::signedOut() << OptionalText();
    }

    // Codex prints its status on the error stream.
    void codex() {
        QFETCH(QByteArray, authFile);
        QFETCH(int, exitCode);
        QFETCH(AgentAccountState, state);
        QFETCH(OptionalText, identity);
        // An empty column means that the file does not exist, not that it is empty.
        if (!authFile.isEmpty())
            m_home->writeFile(".codex/auth.json", authFile);
        test::FakeTool tool("codex");
        tool.setStderr("Logged in using ChatGPT\n");
        tool.setExitCode(exitCode);
        const AgentAccountChecked checked = m_checker.check(ProviderKind::codex());
        QCOMPARE(checked.state, state);
        QCOMPARE(checked.identity, identity);
        QCOMPARE(int(tool.calls().size()), 1);
        QCOMPARE(tool.calls().constFirst().arguments, (QStringList{"login", "status"}));
    }

    void toolsMissing() {
        // The missing state can be tested only where the lookup finds neither tool. A tool found
        // outside the test home would be run for real.
        if (ProviderRegistry::executable("claude") || ProviderRegistry::executable("codex"))
            QSKIP("an agent's tool is installed on this machine");
        QCOMPARE(m_checker.check(ProviderKind::claude()).state, AgentAccountState::missing());
        QCOMPARE(m_checker.check(ProviderKind::codex()).state, AgentAccountState::missing());
    }
};

KELTO_TEST(AgentAccountCheckerTest)
#include "AgentAccountCheckerTest.moc"
