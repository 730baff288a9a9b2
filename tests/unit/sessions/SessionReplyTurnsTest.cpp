/*
 * Feeds SessionMirror a fake run in place of a real agent process and checks what one resumed turn
 * asks for and what it makes of the answer. The data rows supply an exit status and output, the
 * fake hands them back while recording its arguments, and each turn test then compares the
 * outcome, command line, timeout and folder. Claude's answer is read from its JSON output, while
 * Codex's comes from a reply file that the run has to write, with its event lines telling of
 * problems. A further test shows that an unfit id or folder is turned down before the run is
 * called.
 */
#include "core/AppPaths.h"
#include "core/Localization.h"
#include "model/sessions/SessionMirror.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

// Lets Outcome be used as a test data column. The macro specialises a Qt template, so it has to
// stand outside every namespace and before the first use of the column.
Q_DECLARE_METATYPE(kelto::SessionMirror::Outcome)

using namespace kelto;
using Outcome = SessionMirror::Outcome;

namespace {

// The id that is resumed. newId stands for a different one in Claude's answer, so the rows can
// tell which of the two the outcome carries.
const QString sessionId = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
const QString newId = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");

// Only builds the values, by position; it creates neither the folder nor the .jsonl file. Tests
// that need the folder make it themselves, and no test here writes the .jsonl file.
ArchiveSession sessionIn(const QString& folder, ArchiveAgent agent = ArchiveAgent::Claude) {
    return {agent, sessionId, folder + "/" + sessionId + ".jsonl", folder, "t", QDateTime(), false};
}

// What a run was handed.
struct Recorded {
    QStringList commandLine;
    // Stays 0 if the run is never called, so the later comparison with 900 also fails in that
    // case.
    double timeout = 0;
    QString folder;
};

}  // namespace

// One resumed turn of each agent: its command line, how its output is read,
// and the life of Codex's reply file.
class SessionReplyTurnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void claudeTurn_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("same session") << 0
                                      << QByteArray("{\"result\":\"ok\",\"session_id\":\"" + sessionId.toUtf8() + "\"}")
                                      << Outcome::success(sessionId);
        // The id in the answer wins over the one resumed, so the outcome names newId.
        QTest::newRow("new session") << 0
                                     << QByteArray("{\"is_error\":false,\"session_id\":\"" + newId.toUtf8() + "\"}")
                                     << Outcome::success(newId);
        // is_error counts only as a JSON true: the text "yes" is no error, and without a
        // session_id the outcome falls back to the id that was resumed.
        QTest::newRow("no id: the same session")
            << 0 << QByteArray("{\"is_error\":\"yes\"}") << Outcome::success(sessionId);
        // An id from the output is checked before it is passed on. One with path parts makes the
        // turn fail although the status is 0.
        QTest::newRow("an id that names a file")
            << 0 << QByteArray("{\"session_id\":\"../../x\"}") << Outcome::failure(L("Ungültige Sitzungsantwort"));
        QTest::newRow("reported error") << 0 << QByteArray("{\"is_error\":true,\"result\":\"quota reached\"}")
                                        << Outcome::failure("quota reached");
        // A failed status outweighs a usable id in the output, so newId is not taken over.
        QTest::newRow("failed status") << 1 << QByteArray("{\"session_id\":\"" + newId.toUtf8() + "\"}")
                                       << Outcome::failure(L("Claude Code ist ausgestiegen (%d)", 1));
        // Status 0 is not enough: output that is no JSON fails too, and the message then quotes
        // the 0.
        QTest::newRow("not JSON, status 0") << 0 << QByteArray("Done.\n")
                                            << Outcome::failure(L("Claude Code ist ausgestiegen (%d)", 0));
        // Negative statuses are no exit codes of the agent: -1 means the program was not found and
        // -2 that time ran out. Each has its own message.
        QTest::newRow("not found") << -1 << QByteArray() << Outcome::failure(L("Claude Code nicht gefunden"));
        QTest::newRow("timed out") << -2 << QByteArray() << Outcome::failure(L("Keine Antwort nach 15 Minuten"));
    }

    void claudeTurn() {
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(Outcome, outcome);
        test::TestHome home;
        const QString folder = home.path("app");
        QDir().mkpath(folder);
        Recorded recorded;
        // The prompt starts with a dash on purpose: it has to arrive as one argument after "--",
        // where it cannot be taken for options.
        const Outcome result = SessionMirror::resume(
            sessionIn(folder), "-rf --help", [&](const QStringList& commandLine, double timeout, const QString& in) {
                recorded = {commandLine, timeout, in};
                return RunResult{status, output};
            });
        QCOMPARE(result, outcome);
        // The command line is the same in each row, since it is put together before the status or
        // output is known.
        QCOMPARE(recorded.commandLine,
                 (QStringList{"claude", "-p", "--output-format", "json", "--resume", sessionId, "--permission-mode",
                              "acceptEdits", "--", "-rf --help"}));
        // In seconds: 900 / 60 gives the 15 minutes named in the timeout message.
        QCOMPARE(recorded.timeout, 900.0);
        QCOMPARE(recorded.folder, folder);
    }

    // Nothing runs for an id or folder that is unfit.
    void unfitSessionsRunNothing_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("agent");
        // An empty folder column keeps the test home as the folder, so that the id is the only
        // thing wrong with the session.
        QTest::newRow("claude, id with a slash") << "a/b" << "" << int(ArchiveAgent::Claude);
        // Without the check, an id that begins with a dash would reach the command line as an
        // option.
        QTest::newRow("codex, option as id") << "--last" << "" << int(ArchiveAgent::Codex);
        QTest::newRow("codex, folder gone") << sessionId << "/nonexistent/app" << int(ArchiveAgent::Codex);
    }

    void unfitSessionsRunNothing() {
        QFETCH(QString, id);
        QFETCH(QString, folder);
        QFETCH(int, agent);
        test::TestHome home;
        ArchiveSession session = sessionIn(home.home(), ArchiveAgent(agent));
        // Replaced after sessionIn has built the session, so the file path still carries the usual
        // id and only this field differs.
        session.id = id;
        if (!folder.isEmpty())
            session.folder = folder;
        int runs = 0;
        const SessionMirror::Run run = [&runs](const QStringList&, double, const QString&) {
            ++runs;
            // Answers with status 0, so a run that did happen would not by itself look like a
            // failed start.
            return RunResult{0, {}};
        };
        const Outcome result = session.agent == ArchiveAgent::Codex ? SessionMirror::resumeCodex(session, "x", run)
                                                                    : SessionMirror::resume(session, "x", run);
        QCOMPARE(result, Outcome::failure(L("Sitzung oder Projektordner ungültig")));
        // The outcome alone would not show that no run took place; the counter does.
        QCOMPARE(runs, 0);
    }

    void codexTurn_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Outcome>("outcome");
        // The outcome keeps the resumed id; the thread_id "t" from the events is not taken over.
        QTest::newRow("replied") << 0 << QByteArray("{\"type\":\"thread.started\",\"thread_id\":\"t\"}\n")
                                 << QByteArray("Done.\n") << Outcome::success(sessionId);
        // A reply of nothing but white space counts as none, so the turn fails even with status 0.
        QTest::newRow("empty reply") << 0 << QByteArray() << QByteArray(" \n")
                                     << Outcome::failure(L("Codex ist ausgestiegen (%d)", 0));
        // A problem in the events outweighs both status 0 and the text already in the reply file.
        QTest::newRow("a problem despite a reply")
            << 0 << QByteArray("{\"type\":\"turn.failed\",\"error\":{\"message\":\"stream broke\"}}\n")
            << QByteArray("partial") << Outcome::failure("stream broke");
        QTest::newRow("failed status") << 2 << QByteArray() << QByteArray()
                                       << Outcome::failure(L("Codex ist ausgestiegen (%d)", 2));
        QTest::newRow("not found") << -1 << QByteArray() << QByteArray()
                                   << Outcome::failure(L("Codex-CLI nicht gefunden"));
        QTest::newRow("timed out, a problem reported")
            << -2 << QByteArray("{\"type\":\"error\",\"message\":\"slow\"}\n") << QByteArray()
            << Outcome::failure(L("Keine Antwort nach 15 Minuten"));
    }

    // The reply file is new, private and inside the program's runtime
    // folder while the agent runs, and gone afterwards whatever happened.
    void codexTurn() {
        QFETCH(int, status);
        QFETCH(QByteArray, events);
        QFETCH(QByteArray, reply);
        QFETCH(Outcome, outcome);
        test::TestHome home;
        const QString folder = home.path("app");
        // Has to exist, because resumeCodex refuses a session whose folder is gone before it calls
        // the run.
        QDir().mkpath(folder);
        Recorded recorded;
        bool privateFile = false;
        const Outcome result = SessionMirror::resumeCodex(
            sessionIn(folder, ArchiveAgent::Codex), "go on",
            [&](const QStringList& commandLine, double timeout, const QString& in) {
                recorded = {commandLine, timeout, in};
                // Index 7 is the argument after "-o", counted from "codex" at 0. value() yields an
                // empty string if the list is shorter, and the checks below then fail without an
                // out-of-range access.
                const QFileInfo file(commandLine.value(7));
                const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
                // Taken before the reply is written, since the file must be there and empty when
                // the agent starts. The mask holds the group and other bits, none of which may be
                // set.
                privateFile = file.isFile() && file.size() == 0 && !(file.permissions() & others) &&
                              file.absolutePath() == AppPaths::runtimeFolder().value_or(QString());
                QFile written(file.filePath());
                // Plays the agent's part and writes for failed statuses too, so the removal is
                // also tested with a file the run has touched.
                if (written.open(QIODevice::WriteOnly))
                    written.write(reply);
                // A negative status comes back without output, so those rows get their message
                // from the status alone.
                return RunResult{status, status < 0 ? QByteArray() : events};
            });
        QCOMPARE(result, outcome);
        // The name differs from run to run, so it is taken from the recorded arguments and put
        // into the expected command line; its pattern is checked separately.
        const QString replyFile = recorded.commandLine.value(7);
        QVERIFY(QFileInfo(replyFile).fileName().contains(
            QRegularExpression("^kelto-codex-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.txt$")));
        QVERIFY(privateFile);
        // Checked only after resumeCodex has returned, in failing rows as well as in the one that
        // succeeds.
        QVERIFY(!QFileInfo::exists(replyFile));
        QCOMPARE(recorded.commandLine,
                 (QStringList{"codex", "exec", "resume", sessionId, "--skip-git-repo-check", "--json", "-o", replyFile,
                              "-c", "sandbox_mode=\"workspace-write\"", "--", "go on"}));
        QCOMPARE(recorded.timeout, 900.0);
        QCOMPARE(recorded.folder, folder);
    }
};

KELTO_TEST(SessionReplyTurnsTest)
#include "SessionReplyTurnsTest.moc"
