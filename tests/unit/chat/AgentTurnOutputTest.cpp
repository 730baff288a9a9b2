/*
 * Checks the functions that turn the raw output of Claude and Codex runs into replies, ids and
 * messages for the user. They are free functions called with plain input, so the tests share no
 * state, and a table row is one input with the result it must give. Codex problems pass through
 * two stages: codexEvents() picks the raw text out of the stream, and codexError() words it for
 * the user.
 */
#include "model/chat/AgentTurnOutput.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;
using namespace kelto::AgentTurnOutput;

using OptionalText = std::optional<QString>;

namespace {
// Compared as whole texts, dash and quotation marks included, so rewording a message means
// changing it here too.
const QString claudeSignIn =
    QStringLiteral("Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.");
const QString codexSignIn = QStringLiteral("Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken.");
}  // namespace

class AgentTurnOutputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void claudeErrors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        QTest::newRow("not logged in") << "Error: Not Logged In" << 1 << claudeSignIn;
        // The text decides here: a status of 0 does not keep it from being a sign-in problem.
        QTest::newRow("/login hint") << "please run /login" << 0 << claudeSignIn;
        // Sign-in is recognised before the time-out, so the expired token is reported even with
        // status -2, which otherwise gives the time-out message.
        QTest::newRow("oauth, even at the time-out") << "OAuth token expired" << -2 << claudeSignIn;
        QTest::newRow("invalid api key") << "Invalid API key" << 1 << claudeSignIn;
        QTest::newRow("authentication_error") << "{\"type\":\"authentication_error\"}" << 1 << claudeSignIn;
        QTest::newRow("failed to authenticate") << "Failed to authenticate." << 1 << claudeSignIn;
        QTest::newRow("time-out") << "" << -2 << "Keine Antwort nach 10 Minuten";
        // The time-out in turn goes before any other text, so the partial output is not shown.
        QTest::newRow("time-out with a text") << "partial" << -2 << "Keine Antwort nach 10 Minuten";
        QTest::newRow("other text as it is") << "Rate limited" << 1 << "Rate limited";
        // The status is used when there is no text to pass on: 3 ends up in the brackets.
        QTest::newRow("empty text: exit status") << "" << 3 << "Claude Code ist ausgestiegen (3)";
    }
    void claudeErrors() {
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QString, message);
        QCOMPARE(claudeError(text, status), message);
    }

    void codexErrors_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");

        // Upper and lower case make no difference to the match.
        QTest::newRow("login") << "Please LOGIN first" << codexSignIn;
        QTest::newRow("unauthorized") << "Unauthorized" << codexSignIn;
        QTest::newRow("401") << "HTTP 401" << codexSignIn;
        QTest::newRow("other") << "stream disconnected" << "stream disconnected";
        // 401 is looked for anywhere in the text, so 4010 matches as well.
        QTest::newRow("401 inside a longer number") << "code 4010" << codexSignIn;
    }
    void codexErrors() {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        QCOMPARE(codexError(problem), message);
    }

    void codexEventStreams_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<OptionalText>("thread");
        // OptionalText() in a row means that no value was found, which is not the same as an empty
        // text.
        QTest::addColumn<OptionalText>("problem");

        QTest::newRow("empty") << QByteArray() << OptionalText() << OptionalText();
        // The stream is read line by line. A line that is no JSON, is empty, holds an array or has
        // no type is skipped without ending the reading, and t2 comes too late to replace t1.
        QTest::newRow("first thread wins, garbage passed over")
            << QByteArray("not json\n{\"type\":\"thread.started\",\"thread_id\":\"t1\"}\n\n[1,2]\n"
                          "{\"thread_id\":\"no type\"}\n{\"type\":\"thread.started\",\"thread_id\":\"t2\"}\n")
            << OptionalText("t1") << OptionalText();
        // The id 7 is a number, so the search goes on and takes t2.
        QTest::newRow("a thread without a text id does not count")
            << QByteArray("{\"type\":\"thread.started\",\"thread_id\":7}\n"
                          "{\"type\":\"thread.started\",\"thread_id\":\"t2\"}")
            << OptionalText("t2") << OptionalText();
        // Problems follow the opposite rule to threads: a later one replaces an earlier one. The
        // last message is the number 5 and not a text, so HTTP 401 stands.
        QTest::newRow("the last problem wins")
            << QByteArray("{\"type\":\"error\",\"message\":\"first\"}\n"
                          "{\"type\":\"turn.failed\",\"error\":{\"message\":\"HTTP 401\"}}\n"
                          "{\"type\":\"error\",\"message\":5}\n")
            << OptionalText() << OptionalText("HTTP 401");
        // The byte c3 opens a two-byte UTF-8 character whose second byte is missing, and the JSON
        // of that line is cut off too. Just the broken line is lost; the thread before it stays.
        QTest::newRow("cut mid-line and mid-character")
            << QByteArray("{\"type\":\"thread.started\",\"thread_id\":\"t\"}\n{\"type\":\"error\",\"message\":\"k\xc3")
            << OptionalText("t") << OptionalText();
        // This line is complete, so the bad byte costs one character, shown as U+FFFD, and not the
        // whole message.
        QTest::newRow("invalid bytes in a line are replaced")
            << QByteArray("{\"type\":\"error\",\"message\":\"bad \xff byte\"}") << OptionalText()
            << OptionalText(QStringLiteral("bad \uFFFD byte"));
        // The first id starts like a command-line option and the second contains a space. Neither
        // is taken, so no thread is reported.
        QTest::newRow("a thread id that is no plain token is not resumed")
            << QByteArray("{\"type\":\"thread.started\",\"thread_id\":\"--dangerously-bypass\"}\n"
                          "{\"type\":\"thread.started\",\"thread_id\":\"a b\"}")
            << OptionalText() << OptionalText();
    }
    void codexEventStreams() {
        QFETCH(QByteArray, output);
        QFETCH(OptionalText, thread);
        QFETCH(OptionalText, problem);
        const CodexEvents events = codexEvents(output);
        QCOMPARE(events.thread, thread);
        QCOMPARE(events.problem, problem);
    }

    void claudeReplies_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalText>("session");
        QTest::addColumn<OptionalText>("model");

        // Valid JSON, but an array at the top level, so there is no reply at all.
        QTest::newRow("not an object") << QByteArray("[\"result\"]") << false << QString() << OptionalText()
                                       << OptionalText();
        // First does not mean first in the text, where claude-sonnet precedes claude-opus. The
        // expected result fits alphabetical order, the order in which QJsonObject keeps its keys:
        // haiku is passed over and opus comes next. The session id also shows that hyphen, colon,
        // underscore and dot are allowed inside an id.
        QTest::newRow("reply, session and the first model that is no Haiku one")
            << QByteArray("{\"result\":\"Hi\",\"session_id\":\"4f2c-9:a_b.c\",\"modelUsage\":"
                          "{\"claude-haiku\":{},\"claude-sonnet\":{},\"claude-opus\":{}}}")
            << true << "Hi" << OptionalText("4f2c-9:a_b.c") << OptionalText("claude-opus");
        QTest::newRow("a session id that would be an option or a path is dropped")
            << QByteArray("{\"result\":\"Hi\",\"session_id\":\"--resume-all\"}") << true << "Hi"
            << OptionalText() << OptionalText();
        // Without a result the reply is still readable, with an empty text; losing the session id
        // does not spoil it either.
        QTest::newRow("a session id with a slash is dropped")
            << QByteArray("{\"session_id\":\"../x\"}") << true << QString() << OptionalText() << OptionalText();
        QTest::newRow("a session id naming the parent folder is dropped")
            << QByteArray("{\"session_id\":\"..\"}") << true << QString() << OptionalText() << OptionalText();
        QTest::newRow("a session id naming the folder itself is dropped")
            << QByteArray("{\"session_id\":\".\"}") << true << QString() << OptionalText() << OptionalText();
        // The dot rule hits the exact ids . and .., not every id that begins with dots.
        QTest::newRow("dots among other characters stay")
            << QByteArray("{\"session_id\":\"..a.\"}") << true << QString() << OptionalText("..a.")
            << OptionalText();
    }
    void claudeReplies() {
        QFETCH(QByteArray, output);
        QFETCH(bool, readable);
        QFETCH(QString, text);
        QFETCH(OptionalText, session);
        QFETCH(OptionalText, model);
        const std::optional<ClaudeReply> reply = claudeReply(output);
        QCOMPARE(reply.has_value(), readable);
        // An unreadable output has nothing more to compare, and going on would dereference an
        // empty optional.
        if (!reply)
            return;
        QCOMPARE(reply->text, text);
        QCOMPARE(reply->session, session);
        QCOMPARE(reply->modelLabel, model);
    }
};

KELTO_TEST(AgentTurnOutputTest)
#include "AgentTurnOutputTest.moc"
