/*
 * Checks how AgentTaskReader turns the end of a session file into a task state and a turn id. The
 * tests write JSON lines in the form of either agent, describe the file by an ArchiveSession with
 * a chosen change time, and pass that with a fixed now to AgentTaskReader::task(). Two things
 * decide the outcome: how long ago the file changed, and what its last relevant line says. A
 * Claude file changed less than 90 s ago counts as running whatever it says, while a Codex file
 * needs a turn event to give a task at all.
 */
#include "model/tasks/AgentTaskReader.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// A fixed time makes the ages in the tables exact, which the rows on either side of the 90 s limit
// depend on.
const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// Builds one line of a Claude session. A null stopReason becomes the JSON word null, without
// quotes. The extra text is put in directly after the uuid, so it has to begin with a comma. The
// line has no spaces around its colons, which matters to the reader.
QString assistant(const QString& uuid, const QString& stopReason, const QString& extra = {}) {
    const QString reason = stopReason.isNull() ? QStringLiteral("null") : u'"' + stopReason + u'"';
    return QStringLiteral(R"({"type":"assistant","uuid":"%1"%3,"message":{"role":"assistant","stop_reason":%2}})")
        .arg(uuid, reason, extra);
}

// The rest goes inside the payload, directly after its type, and has to begin with a comma.
QString codexEvent(const QString& type, const QString& rest = {}) {
    return QStringLiteral(R"({"timestamp":"t","type":"event_msg","payload":{"type":"%1"%2}})").arg(type, rest);
}

const QString user = QStringLiteral(R"({"type":"user","uuid":"x","message":{"role":"user","content":"hi"}})");

}  // namespace

class AgentTaskReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void taskOfASessionFile_data() {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qint64>("ageMs");  // how long before `now` the file changed
        QTest::addColumn<QString>("state");  // raw state; empty: no task
        QTest::addColumn<QString>("turn");

        const QString endTurn = assistant("u2", "end_turn");
        QTest::newRow("claude finished, still written") << "claude" << QStringList{user, endTurn} << 10'000ll
                                                        << "running" << "u2";
        QTest::newRow("claude finished, quiet") << "claude" << QStringList{user, endTurn} << 120'000ll << "completed"
                                                << "u2";
        // The limit is 90,000 ms: at 89,900 the file still counts as being written, at exactly
        // 90,000 it is quiet and the finished turn is reported.
        QTest::newRow("89.9 s is busy") << "claude" << QStringList{endTurn} << 89'900ll << "running" << "u2";
        QTest::newRow("90 s is quiet") << "claude" << QStringList{endTurn} << 90'000ll << "completed" << "u2";
        // A negative age puts the change a minute after now. That is below the limit like any
        // recent change, so the file is busy.
        QTest::newRow("changed in the future is busy") << "claude" << QStringList{endTurn} << -60'000ll << "running"
                                                       << "u2";
        // There is no assistant line to take a turn from, so the task runs with an empty turn. The
        // same file gives no task once it is quiet.
        QTest::newRow("busy without any turn") << "claude" << QStringList{user} << 5'000ll << "running" << "";
        QTest::newRow("quiet without any turn") << "claude" << QStringList{user} << 500'000ll << "" << "";
        QTest::newRow("stop sequence") << "claude" << QStringList{assistant("u1", "stop_sequence")} << 100'000ll
                                       << "completed" << "u1";
        // The sub-agent's line is last and says end_turn, but isSidechain takes it out of account.
        // The last line that counts is the open tool call of u1, and a quiet file with an open
        // call is cancelled.
        QTest::newRow("tool call left quiet, sub-agent lines after it")
            << "claude"
            << QStringList{assistant("u1", "tool_use"), assistant("s1", "end_turn", R"(,"isSidechain":true)")}
            << 100'000ll << "cancelled" << "u1";
        QTest::newRow("api error message") << "claude"
                                           << QStringList{assistant("u1", "stop_sequence", R"(,"isApiErrorMessage":true)")}
                                           << 100'000ll << "failed" << "u1";
        // The last answer decides: u2 ended normally, so the earlier error of u1 no longer shows.
        QTest::newRow("a later answer mends the error")
            << "claude"
            << QStringList{assistant("u1", "stop_sequence", R"(,"isApiErrorMessage":true)"), assistant("u2", "end_turn")}
            << 100'000ll << "completed" << "u2";
        // The notice has no uuid, so it changes the outcome to failed and leaves the turn at u2.
        QTest::newRow("system api error") << "claude"
                                          << QStringList{endTurn, R"({"type":"system","level":"error","subtype":"api_error"})"}
                                          << 100'000ll << "failed" << "u2";
        QTest::newRow("system notice of another level") << "claude"
                                                        << QStringList{endTurn, R"({"type":"system","level":"warning","subtype":"api_error"})"}
                                                        << 100'000ll << "completed" << "u2";
        QTest::newRow("assistant line without a message read as a notice")
            << "claude" << QStringList{endTurn, R"({"type":"assistant","level":"error","subtype":"api_error"})"}
            << 100'000ll << "failed" << "u2";
        // A line without a stop reason says nothing about an end, so the outcome of u2 stays while
        // the turn moves on to u3.
        QTest::newRow("null stop reason moves only the turn")
            << "claude" << QStringList{endTurn, assistant("u3", QString())} << 100'000ll << "completed" << "u3";
        // The type is looked for as exact text, without a space after the colon. If this line were
        // read, the result would be cancelled with turn u9.
        QTest::newRow("marker with a space is not a marker")
            << "claude" << QStringList{endTurn, R"({"type": "assistant","uuid":"u9","message":{"stop_reason":"tool_use"}})"}
            << 100'000ll << "completed" << "u2";
        // Reading from the middle of a file can begin inside a line. Such a rest contains the
        // marker but is not valid JSON, so it must be passed over without losing the turn before
        // it.
        QTest::newRow("a line cut at its start is skipped")
            << "claude" << QStringList{endTurn, R"(:"x","type":"assistant","uuid":"u0","message":{"stop_reason":"tool_use"}})"}
            << 100'000ll << "completed" << "u2";

        QTest::newRow("codex started, busy") << "codex" << QStringList{codexEvent("task_started", R"(,"turn_id":"t1")")}
                                             << 5'000ll << "running" << "t1";
        QTest::newRow("codex started, then quiet")
            << "codex" << QStringList{codexEvent("task_started", R"(,"turn_id":"t1")")} << 100'000ll << "cancelled" << "t1";
        // The error key is present but null, which counts as no error. The next row has an object
        // there and fails.
        QTest::newRow("codex complete, error null")
            << "codex" << QStringList{codexEvent("task_started", R"(,"turn_id":"t1")"), codexEvent("task_complete", R"(,"turn_id":"t1","error":null)")}
            << 100'000ll << "completed" << "t1";
        QTest::newRow("codex complete with an error")
            << "codex" << QStringList{codexEvent("task_complete", R"(,"turn_id":"t1","error":{"message":"boom"})")}
            << 100'000ll << "failed" << "t1";
        QTest::newRow("codex aborted") << "codex" << QStringList{codexEvent("turn_aborted", R"(,"turn_id":"t2")")}
                                       << 100'000ll << "cancelled" << "t2";
        // An end event without its own turn id closes the turn that was started, so t1 is kept.
        QTest::newRow("codex complete without turn id keeps the started one")
            << "codex" << QStringList{codexEvent("task_started", R"(,"turn_id":"t1")"), codexEvent("task_complete")} << 100'000ll
            << "completed" << "t1";
        // Unlike a Claude file, a recently changed Codex file is not taken as running by its age
        // alone.
        QTest::newRow("codex other events only, busy")
            << "codex" << QStringList{codexEvent("agent_message"), codexEvent("token_count")} << 1'000ll << "" << "";
        // The payload is a string that happens to name an event. It must give no task and must not
        // be read as an object.
        QTest::newRow("codex payload not an object")
            << "codex" << QStringList{R"({"type":"event_msg","payload":"task_started"})"} << 1'000ll << "" << "";
    }

    void taskOfASessionFile() {
        QFETCH(QString, agent);
        QFETCH(QStringList, lines);
        QFETCH(qint64, ageMs);
        QFETCH(QString, state);
        QFETCH(QString, turn);
        test::TestHome home;
        home.writeFile("session.jsonl", (lines.join(u'\n') + u'\n').toUtf8());
        // The agent is dereferenced without a check, so the rows must use raw names that fromRaw
        // knows.
        const ArchiveSession session{*fromRaw<ArchiveAgent>(agent), "s1", home.path("session.jsonl"), "/w", "T",
                                     now.addMSecs(-ageMs), false};

        const std::optional<AgentTask> task = AgentTaskReader::task(session, now);

        QCOMPARE(task.has_value(), !state.isEmpty());
        // When no task is expected, the comparison above has already settled the row and there is
        // nothing more to look at.
        if (!task)
            return;
        QCOMPARE(toRaw(task->state), state);
        QCOMPARE(task->turn, turn);
        QCOMPARE(task->session, session);
        // The reader does not know about accounts and leaves the field empty; AgentTaskTracker
        // fills it in.
        QVERIFY(!task->account);
    }

    void unreadableFile_data() {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<bool>("hasTask");
        QTest::newRow("claude runs while busy") << "claude" << true;
        QTest::newRow("codex has none") << "codex" << false;
    }

    void unreadableFile() {
        QFETCH(QString, agent);
        QFETCH(bool, hasTask);
        test::TestHome home;
        const ArchiveSession session{*fromRaw<ArchiveAgent>(agent), "s1", home.path("missing.jsonl"), "/w", "T",
                                     now.addSecs(-1), false};
        // The file is missing but the session changed one second ago. For Claude that age is
        // enough for a running task with an empty turn.
        const std::optional<AgentTask> task = AgentTaskReader::task(session, now);
        QCOMPARE(task.has_value(), hasTask);
        if (task) {
            QCOMPARE(task->state, AgentTask::State::Running);
            QCOMPARE(task->turn, QString());
        }
    }

    // Only the end of a large file is read: a finished turn far before it
    // no longer counts.
    void onlyTheFilesEndIsRead() {
        test::TestHome home;
        const QByteArray early = assistant("early", "end_turn").toUtf8() + '\n';
        const QByteArray filler = user.toUtf8() + '\n';
        QByteArray content = early;
        // The content ends up at least 1000 bytes longer than the part that is read. The early
        // line is far shorter than that, so it lies wholly outside.
        while (content.size() < AgentTaskReader::tailBytes + 1000)
            content += filler;
        home.writeFile("big.jsonl", content);
        const ArchiveSession session{ArchiveAgent::Claude, "s1", home.path("big.jsonl"), "/w", "T",
                                     now.addSecs(-600), false};
        // After 600 s the file is quiet, and the part that is read holds user lines without a
        // turn. With the early line in view the task would be completed.
        QVERIFY(!AgentTaskReader::task(session, now));
    }

    void statesRoundTripTheirRawTexts() {
        const QStringList raws{"queued", "running", "waitingForInput", "completed", "failed", "cancelled"};
        // A state added to the enum without its raw text in this list makes the sizes differ.
        QCOMPARE(allCases<AgentTask::State>().size(), raws.size());
        for (const QString& raw : raws)
            QCOMPARE(toRaw(fromRaw<AgentTask::State>(raw).value()), raw);
        // Raw texts are matched with their case, so "Running" is unknown although "running" is a
        // state.
        QVERIFY(!fromRaw<AgentTask::State>(u"Running"));
        QVERIFY(!fromRaw<AgentTask::State>(u"done"));
        QCOMPARE(label(AgentTask::State::WaitingForInput), QString("wartet auf dich"));
    }
};

KELTO_TEST(AgentTaskReaderTest)
#include "AgentTaskReaderTest.moc"
