/*
 * Checks how the exit status and the printed text of the Codex login query become an account
 * state. Signed in needs both a zero exit status and the login words; the other rows, including
 * those without output, expect signed out, and none expects the unknown state.
 */
#include "model/providers/Codex.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class CodexTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `codex login status`: its exit status and its text (standard output and
    // error together).
    void readStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<AgentAccountState>("state");

        QTest::newRow("ChatGPT") << 0 << QByteArray("Logged in using ChatGPT\n")
                                 << AgentAccountState::signedIn("ChatGPT");
        // The outer spaces, the line break and the words "Logged in using" are removed, and what
        // remains is shown as the account text.
        QTest::newRow("API key") << 0 << QByteArray("  Logged in using an API key - sk-proj-***ABCDE\n")
                                 << AgentAccountState::signedIn("an API key - sk-proj-***ABCDE");
        QTest::newRow("other case, kept as printed")
            << 0 << QByteArray("LOGGED IN (device code)") << AgentAccountState::signedIn("LOGGED IN (device code)");
        // This text contains "logged in" as well, so looking for those words anywhere would
        // wrongly count it as signed in.
        QTest::newRow("not logged in") << 0 << QByteArray("Not logged in\n") << AgentAccountState::signedOut();
        QTest::newRow("not logged in, any case") << 0 << QByteArray("NOT LOGGED IN") << AgentAccountState::signedOut();
        // The exit status outweighs the text.
        QTest::newRow("failed") << 1 << QByteArray("Logged in using ChatGPT\n") << AgentAccountState::signedOut();
        QTest::newRow("no login words") << 0 << QByteArray("Error: no auth\n") << AgentAccountState::signedOut();
        QTest::newRow("not started") << -1 << QByteArray() << AgentAccountState::signedOut();
        QTest::newRow("timed out") << -2 << QByteArray() << AgentAccountState::signedOut();
    }

    void readStatus() {
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(AgentAccountState, state);
        QCOMPARE(Codex::readStatus(RunResult{status, output}), state);
    }
};

KELTO_TEST(CodexTest)
#include "CodexTest.moc"
