#include "core/AppPaths.h"
#include "core/Localization.h"
#include "model/providers/ProviderTools.h"
#include "model/sessions/SessionMirror.h"
#include "support/FakeTool.h"
#include "support/MirrorFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kelto;
using kelto::test::FakeTool;
using kelto::test::MirrorFixture;

namespace {

// Shared by the session files, the tools' printed events and the expected arguments, which all
// have to name the same session.
const QString sessionId = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");

// The closing newline makes each object a line of its own, so results can be joined with + into a
// session file or a tool's output.
QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'; }

QByteArray codexMessage(const QString& role, const QString& text) {
    // The part type follows the role: "user" gives input_text, every other role gives output_text.
    const QString part = role == "user" ? "input_text" : "output_text";
    return json({{"timestamp", "2026-03-01T10:00:00.250Z"},
                 {"type", "response_item"},
                 {"payload", QJsonObject{{"type", "message"},
                                         {"role", role},
                                         {"content", QJsonArray{QJsonObject{{"type", part}, {"text", text}}}}}}});
}

// A Codex session file with one exchange, quiet for ten minutes.
ArchiveSession codexSession(MirrorFixture& f, const QString& folder) {
    const QString relative = ".codex/sessions/2026/03/01/rollout-" + sessionId + ".jsonl";
    f.home.writeFile(relative,
                     json({{"type", "session_meta"}, {"payload", QJsonObject{{"id", sessionId}, {"cwd", folder}}}}) +
                         codexMessage("user", "asks") + codexMessage("assistant", "answers"));
    // Ageing comes after the write, which would make the file new again. The 600 seconds match the
    // time given in the returned ArchiveSession.
    f.age(f.home.path(relative), 600);
    return {ArchiveAgent::Codex, sessionId, f.home.path(relative), folder, "asks", f.clock.now().addSecs(-600), false};
}


// Names of Codex reply files still in the runtime folder, hidden ones included. Without a runtime
// folder the list is empty too.
QStringList replyFilesLeft() {
    const std::optional<QString> folder = AppPaths::runtimeFolder();
    return folder ? QDir(*folder).entryList({"kelto-codex-*"}, QDir::Files | QDir::Hidden) : QStringList();
}

}  // namespace

// Replies written into a session by the agents' command-line tools, and the
// transcript read again from the session file they wrote.
class SessionReplyToolsTest : public QObject {
    Q_OBJECT

    static SessionMirror& openOn(MirrorFixture& f, const ArchiveSession& session) {
        // Set before make() builds the mirror, so that replies run the command-line tool.
        f.send = SessionMirror::resumeWithTool;
        SessionMirror& mirror = f.make({session});
        mirror.show(session);
        // Lets the transcript load, since callers compare the messages or reply right after this
        // returns.
        f.settle();
        return mirror;
    }

private Q_SLOTS:
    void claudeWritesTheTurnIntoTheSession() {
        MirrorFixture f;
        const QString folder = f.folder("app");
        const ArchiveSession session = f.claudeSession(sessionId, folder, {"asks", "answers"}, 600);
        FakeTool claude("claude");
        claude.setStdout(
            json({{"type", "result"}, {"is_error", false}, {"result", "Done"}, {"session_id", sessionId}}));
        // The tool prints "Done" but adds "written by the agent" to the file. The messages
        // expected below hold only the latter, so they must come from the session file.
        claude.setAppendedFile(session.file, test::claudeLine("user", "-- go on; rm -rf ~") +
                                                 test::claudeLine("assistant", "written by the agent"));
        SessionMirror& mirror = openOn(f, session);
        QCOMPARE(test::messageTexts(mirror.messages()), (QStringList{"asks", "answers"}));

        mirror.reply("-- go on; rm -rf ~");
        f.settle();
        QCOMPARE(mirror.problem(), QString());
        QCOMPARE(test::messageTexts(mirror.messages()),
                 (QStringList{"asks", "answers", "-- go on; rm -rf ~", "written by the agent"}));
        const QList<FakeTool::Call> calls = claude.calls();
        QCOMPARE(calls.size(), 1);
        // The reply begins with dashes and holds shell characters. It has to arrive as one
        // unchanged argument, after a "--" that keeps it from being read as an option.
        QCOMPARE(calls.constFirst().arguments,
                 (QStringList{"-p", "--output-format", "json", "--resume", sessionId, "--permission-mode",
                              "acceptEdits", "--", "-- go on; rm -rf ~"}));
        QCOMPARE(calls.constFirst().workingDirectory, QDir(folder).canonicalPath());
        // The agent's own change just now leaves the session open for the next reply.
        QVERIFY(mirror.canReply(*mirror.selected()));
    }

    void codexReplies_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("problem");  // empty: the reply went through
        QTest::newRow("replied") << true << 0 << json({{"type", "thread.started"}, {"thread_id", sessionId}})
                                 << QByteArray("Done.") << QString();
        // A reply file holding just a newline counts as no reply: the run fails although the exit
        // code is 0, and that 0 appears in the message.
        QTest::newRow("empty reply file") << true << 0 << QByteArray() << QByteArray("\n")
                                          << L("Codex ist ausgestiegen (%d)", 0);
        // The message from the error event is shown as it is, in place of the text with the exit
        // code.
        QTest::newRow("reported error") << true << 1 << json({{"type", "error"}, {"message", "sandbox refused"}})
                                        << QByteArray() << "sandbox refused";
        QTest::newRow("tool missing") << false << 0 << QByteArray() << QByteArray() << L("Codex-CLI nicht gefunden");
    }

    // The reply file is gone after every run.
    void codexReplies() {
        QFETCH(bool, installed);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, events);
        QFETCH(QByteArray, reply);
        QFETCH(QString, problem);
        MirrorFixture f;
        // Without a FakeTool, any codex found here is a real one, and the reply would run it.
        if (!installed && ProviderRegistry::executable("codex"))
            QSKIP("a real codex is installed");
        const QString folder = f.folder("app");
        const ArchiveSession session = codexSession(f, folder);
        // Stays null in the "tool missing" row. It is used below only when the problem is empty,
        // which is so only in a row with the tool installed.
        std::unique_ptr<FakeTool> codex;
        if (installed) {
            codex = std::make_unique<FakeTool>("codex");
            codex->setStdout(events);
            codex->setExitCode(exitCode);
            codex->setFileForOption("-o", reply);
            // Only the successful run adds to the session file, so in the failing rows the file
            // keeps its two messages.
            if (problem.isEmpty())
                codex->setAppendedFile(session.file,
                                       codexMessage("user", "go on") + codexMessage("assistant", "codex did it"));
        }
        SessionMirror& mirror = openOn(f, session);
        mirror.reply("go on");
        // Empties the draft while the reply is still under way. A draft of "go on" after settling
        // was therefore put back by the failed reply, not left over from before.
        mirror.setDraft(session, QString());
        f.settle();

        QCOMPARE(mirror.problem(), problem);
        QCOMPARE(replyFilesLeft(), QStringList());
        if (problem.isEmpty()) {
            QCOMPARE(test::messageTexts(mirror.messages()), (QStringList{"asks", "answers", "go on", "codex did it"}));
            QCOMPARE(mirror.draft(session), QString());
            const QStringList arguments = codex->calls().constFirst().arguments;
            // Arguments 0 to 5 are compared here and those from 7 on below. Argument 6, the value
            // of -o, is the reply file's path and is left out.
            QCOMPARE(arguments.mid(0, 6),
                     (QStringList{"exec", "resume", sessionId, "--skip-git-repo-check", "--json", "-o"}));
            QCOMPARE(arguments.mid(7), (QStringList{"-c", "sandbox_mode=\"workspace-write\"", "--", "go on"}));
        } else {
            // The failed turn stays visible although the session file never received it, and its
            // text returns as the draft.
            QCOMPARE(test::messageTexts(mirror.messages()), (QStringList{"asks", "answers", "go on"}));
            QCOMPARE(mirror.draft(session), "go on");
        }
    }
};

KELTO_TEST(SessionReplyToolsTest)
#include "SessionReplyToolsTest.moc"
