/*
 * Runs the Claude and Codex chat turns against fake command line tools and checks both directions:
 * the arguments, folder and input a tool was started with, and the chat line and session made from
 * its answer. Claude's answer is JSON on standard output. Codex writes its reply into the file
 * named after -o, while its output carries events with the thread id and errors. Most tests call a
 * turn's run() directly and get the result back. The later ones go through ChatTurnsRig::run(),
 * which answers afterwards and where a returned session ends up in the settings.
 */
#include "ChatTurnsRig.h"
#include "core/AppPaths.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/ChatKeys.h"
#include "model/chat/ClaudeChatTurn.h"
#include "model/chat/CodexChatTurn.h"
#include "model/chat/CodexReplyFile.h"
#include "support/FakeTool.h"
#include "support/ProviderDocuments.h"
#include "support/TestRegistry.h"
#include "support/ToolScript.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace kelto;
using kelto::test::ChatTurnsRig;
using kelto::test::FakeTool;


namespace {

using Role = NotchChatLine::Role;

// A message that looks like an option: it must still reach the tool as the
// one argument after "--".
const QString agentMessage = QStringLiteral("-v Grüße \"zitiert\" $HOME");

// Takes the bare fields, so that a row can hold wrong types or leave fields out: "result":"ok"
// becomes {"result":"ok"} and a line break.
QByteArray claudeReply(const QByteArray& fields) { return "{" + fields + "}\n"; }

// The reply files left in the private runtime folder.
QStringList replyFilesLeft() {
    // No runtime folder gives an empty list as well, so a comparison with QStringList() accepts
    // both a missing folder and one without reply files.
    const std::optional<QString> folder = AppPaths::runtimeFolder();
    return folder ? QDir(*folder).entryList({QStringLiteral("kelto-codex-*")}, QDir::Files | QDir::Hidden)
                  : QStringList();
}

// The argument after "-o": the reply file the turn handed to Codex.
QString replyFileOf(const FakeTool::Call& call) {
    // Without -o, indexOf() gives -1 and the first argument comes back; the comparison of the
    // whole command line then fails.
    return call.arguments.value(call.arguments.indexOf(QStringLiteral("-o")) + 1);
}

}  // namespace

class AgentChatTurnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A user-defined provider a test wrote goes with the test's home.
    void cleanup() { ProviderRegistry::reload(); }

    // The order is fixed: head, session, model, effort, the pair for chat or code, then "--" and
    // the message. A missing session and an empty model or effort leave out their flag together
    // with its value, which the rows with a single option check one by one.
    void claudeCommandLines_data() {
        QTest::addColumn<OptionalText>("session");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("effort");
        QTest::addColumn<bool>("code");
        QTest::addColumn<QStringList>("expected");
        const QStringList head{"-p", "--output-format", "json"};
        const QStringList chat{"--tools", ""};
        const QStringList code{"--permission-mode", "acceptEdits"};
        const QStringList tail{"--", agentMessage};
        QTest::newRow("bare chat") << OptionalText() << "" << "" << false << head + chat + tail;
        QTest::newRow("bare code") << OptionalText() << "" << "" << true << head + code + tail;
        QTest::newRow("all, chat") << OptionalText("s-1") << "opus" << "high" << false
                                   << head + QStringList{"--resume", "s-1", "--model", "opus", "--effort", "high"} +
                                          chat + tail;
        QTest::newRow("all, code") << OptionalText("s-1") << "opus" << "high" << true
                                   << head + QStringList{"--resume", "s-1", "--model", "opus", "--effort", "high"} +
                                          code + tail;
        QTest::newRow("session only") << OptionalText("s-2") << "" << "" << false
                                      << head + QStringList{"--resume", "s-2"} + chat + tail;
        QTest::newRow("model only") << OptionalText() << "sonnet" << "" << true
                                    << head + QStringList{"--model", "sonnet"} + code + tail;
        QTest::newRow("effort only") << OptionalText() << "" << "low" << false
                                     << head + QStringList{"--effort", "low"} + chat + tail;
    }

    void claudeCommandLines() {
        QFETCH(OptionalText, session);
        QFETCH(QString, model);
        QFETCH(QString, effort);
        QFETCH(bool, code);
        QFETCH(QStringList, expected);
        ChatTurnsRig rig;
        FakeTool claude("claude");
        claude.setStdout(claudeReply(R"("result":"ok","session_id":"s-9")"));
        const ChatRunOptions options = rig.options(code ? ChatMode::Code : ChatMode::Chat, model, effort);
        const ChatTurnResult result = ClaudeChatTurn(rig.defaults, "key").run(agentMessage, session, options);

        QCOMPARE(result.line.text, QString("ok"));
        const QList<FakeTool::Call> calls = claude.calls();
        QCOMPARE(calls.size(), 1);
        // The lists are compared whole, so an extra, missing or reordered argument fails, and so
        // does a message that was split or had $HOME expanded by a shell.
        QCOMPARE(calls[0].arguments, expected);
        // A process sees its working directory with symbolic links resolved, so the expected path
        // is resolved too.
        QCOMPARE(calls[0].workingDirectory, QDir(rig.project()).canonicalPath());
        // With /dev/null as input, a tool that asks a question reads the end of input at once and
        // does not wait for an answer.
        QCOMPARE(calls[0].standardInput, QString("/dev/null"));
        // The private bin folder must come first, ahead of the inherited entries. The colon makes
        // sure that it is a whole entry, and value(0) turns a missing PATH into an empty text,
        // which fails the check without an invalid index.
        QVERIFY(calls[0].environment.filter(QRegularExpression("^PATH=")).value(0).startsWith(
            "PATH=" + rig.home.path(".local/bin") + ":"));
    }

    void codexCommandLines_data() {
        QTest::addColumn<OptionalText>("session");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("effort");
        QTest::addColumn<bool>("code");
        QTest::addColumn<QStringList>("expected");
        // The reply file gets a new name on each run, so the rows hold the mark @REPLY@, which the
        // test replaces with the name the tool received.
        const QStringList options{"--skip-git-repo-check", "--json", "-o", "@REPLY@"};
        // The quotes belong to the argument: Codex reads the part after the equals sign as a TOML
        // value, where a text is quoted.
        const QStringList readOnly{"-c", "sandbox_mode=\"read-only\""};
        const QStringList writable{"-c", "sandbox_mode=\"workspace-write\""};
        const QStringList tail{"--", agentMessage};
        QTest::newRow("bare chat") << OptionalText() << "" << "" << false
                                   << QStringList{"exec"} + options + readOnly + tail;
        QTest::newRow("bare code") << OptionalText() << "" << "" << true
                                   << QStringList{"exec"} + options + writable + tail;
        // A session turns "exec" into "exec resume t-1" at the very front, before the options, and
        // not into a flag as it does for Claude.
        QTest::newRow("all, chat")
            << OptionalText("t-1") << "gpt-5" << "high" << false
            << QStringList{"exec", "resume", "t-1"} + options +
                   QStringList{"-m", "gpt-5", "-c", "model_reasoning_effort=\"high\""} + readOnly + tail;
        QTest::newRow("all, code")
            << OptionalText("t-1") << "gpt-5" << "high" << true
            << QStringList{"exec", "resume", "t-1"} + options +
                   QStringList{"-m", "gpt-5", "-c", "model_reasoning_effort=\"high\""} + writable + tail;
        QTest::newRow("model only") << OptionalText() << "o3" << "" << false
                                    << QStringList{"exec"} + options + QStringList{"-m", "o3"} + readOnly + tail;
        QTest::newRow("effort only") << OptionalText() << "" << "minimal" << true
                                     << QStringList{"exec"} + options +
                                            QStringList{"-c", "model_reasoning_effort=\"minimal\""} + writable +
                                            tail;
    }

    void codexCommandLines() {
        QFETCH(OptionalText, session);
        QFETCH(QString, model);
        QFETCH(QString, effort);
        QFETCH(bool, code);
        QFETCH(QStringList, expected);
        ChatTurnsRig rig;
        FakeTool codex("codex");
        codex.setFileForOption("-o", "Antwort\n");
        const ChatRunOptions options = rig.options(code ? ChatMode::Code : ChatMode::Chat, model, effort);
        const ChatTurnResult result = CodexChatTurn().run(agentMessage, session, options);

        // The line break at the end of the file is trimmed. The id is taken from the result
        // itself, since the test cannot know it beforehand.
        QCOMPARE(result.line, (NotchChatLine{result.line.id, Role::Agent, "Antwort"}));
        const QList<FakeTool::Call> calls = codex.calls();
        QCOMPARE(calls.size(), 1);
        const QString replyFile = replyFileOf(calls[0]);
        // This makes the name equal by construction, so the checks further down judge the file's
        // folder and name on their own.
        expected.replace(expected.indexOf("@REPLY@"), replyFile);
        QCOMPARE(calls[0].arguments, expected);
        QCOMPARE(calls[0].workingDirectory, QDir(rig.project()).canonicalPath());
        QCOMPARE(calls[0].standardInput, QString("/dev/null"));
        // The reply file lives in the program's private folder, under a name
        // nobody can guess, and only for the turn.
        QCOMPARE(QFileInfo(replyFile).absolutePath(), *AppPaths::runtimeFolder());
        QVERIFY(AppPaths::isInRuntimeFolders(replyFile));
        // An upper-case UUID: 8 hex digits, three groups of 4, then 12, between the fixed prefix
        // and .txt.
        QVERIFY2(QRegularExpression("^kelto-codex-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.txt$")
                     .match(QFileInfo(replyFile).fileName())
                     .hasMatch(),
                 qPrintable(replyFile));
        QVERIFY(!QFileInfo::exists(replyFile));
    }

    // A reply that parses but reports a failure, or comes with a failing status, returns the
    // session the turn was given and not the one in the reply. Output that is no JSON object
    // returns no session at all, even if the turn had one.
    void claudeOutcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<OptionalText>("session");
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalText>("returned");
        const OptionalText none;
        const OptionalText old("old");
        QTest::newRow("reply") << 0 << claudeReply(R"("result":"Hallo","session_id":"new","x":[1])") << old
                               << Role::Agent << "Hallo" << OptionalText("new");
        // Status 0 and a valid object make this an answer of the agent, though an empty one. The
        // rows with garbage show the same words as an error, because there no object could be
        // read.
        QTest::newRow("empty reply keeps its session")
            << 0 << claudeReply(R"("result":"","is_error":false,"session_id":"new")") << none << Role::Agent
            << "Keine Antwort" << OptionalText("new");
        // A field of the wrong type counts as missing: the text "true" is no reported failure, and
        // the number 9 is no session. The old session is not handed back in its place.
        QTest::newRow("reply of the wrong types")
            << 0 << claudeReply(R"("result":7,"is_error":"true","session_id":9)") << old << Role::Agent
            << "Keine Antwort" << none;
        QTest::newRow("reported failure") << 0 << claudeReply(R"("result":"kaputt","is_error":true)") << old
                                          << Role::Error << "kaputt" << old;
        // The reply names a session, but the turn failed and had none of its own, so none is
        // returned.
        QTest::newRow("failing status") << 2 << claudeReply(R"("result":"","session_id":"new")") << none
                                        << Role::Error << "Claude Code ist ausgestiegen (2)" << none;
        // The tool's own wording is replaced by a hint on where to sign in, and the old session is
        // kept for the time after that.
        QTest::newRow("not signed in") << 1
                                       << claudeReply(
                                              R"("result":"Invalid API key · Please run /login","is_error":true)")
                                       << old << Role::Error
                                       << "Claude Code ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken."
                                       << old;
        QTest::newRow("nothing, status 1") << 1 << QByteArray() << old << Role::Error
                                           << "Claude Code ist ausgestiegen (1)" << none;
        QTest::newRow("garbage, status 0") << 0 << QByteArray("Error: \xff\xfe boom\n") << old << Role::Error
                                           << "Keine Antwort" << none;
        QTest::newRow("cut short, status 0") << 0 << QByteArray("{\"result\":\"Hal") << old << Role::Error
                                             << "Keine Antwort" << none;
        // Valid JSON, but not an object, so it is treated like garbage. The status decides the
        // words: a failing one is named, while 0 reads "Keine Antwort".
        QTest::newRow("an array, status 4") << 4 << QByteArray(R"(["result"])") << old << Role::Error
                                            << "Claude Code ist ausgestiegen (4)" << none;
    }

    void claudeOutcomes() {
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(OptionalText, session);
        QFETCH(Role, role);
        QFETCH(QString, text);
        QFETCH(OptionalText, returned);
        ChatTurnsRig rig;
        FakeTool claude("claude");
        claude.setStdout(output);
        claude.setExitCode(status);
        const ChatTurnResult result = ClaudeChatTurn(rig.defaults, "key").run("Hi", session, rig.options());
        QCOMPARE(result.line.role, role);
        QCOMPARE(result.line.text, text);
        QCOMPARE(result.session, returned);
        // None of these failures starts a second run, even where a session was given; only a
        // forgotten session does that.
        QCOMPARE(claude.calls().size(), 1);
    }

    // The label comes from the names under modelUsage: a name with haiku gives way to any other,
    // and among the rest the first in alphabetical order wins. With a-model and z-model it is
    // a-model, although z-model is written first.
    void claudeStoresTheMainModelAsTheLabel_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("labels");  // any of these
        QTest::newRow("haiku beside opus")
            << claudeReply(R"("result":"ok","modelUsage":{"claude-haiku-4":{},"claude-opus-4":{}})")
            << QStringList{"claude-opus-4"};
        QTest::newRow("sorted, not in order of appearance")
            << claudeReply(R"("result":"ok","modelUsage":{"z-model":{},"a-model":{}})") << QStringList{"a-model"};
        // With nothing but haiku models either name is accepted, so the choice between them stays
        // open.
        QTest::newRow("haiku only") << claudeReply(R"("result":"ok","modelUsage":{"haiku-b":1,"haiku-a":2})")
                                    << QStringList{"haiku-a", "haiku-b"};
        QTest::newRow("also on a failed turn")
            << claudeReply(R"("result":"x","is_error":true,"modelUsage":{"claude-sonnet":{}})")
            << QStringList{"claude-sonnet"};
        // No usable name leaves the stored label untouched; it is not emptied.
        QTest::newRow("no usage") << claudeReply(R"("result":"ok","modelUsage":{}})") << QStringList{"kept"};
        QTest::newRow("usage not an object") << claudeReply(R"("result":"ok","modelUsage":["opus"])")
                                             << QStringList{"kept"};
    }

    void claudeStoresTheMainModelAsTheLabel() {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, labels);
        ChatTurnsRig rig;
        // Stored beforehand, so that a turn which writes no label can be told from one which does.
        // The label has its own key, apart from the "key" that the turn is given for its session.
        ChatSettings::model.set(rig.defaults, ChatKeys::member("claude", rig.defaults), "kept");
        FakeTool claude("claude");
        claude.setStdout(output);
        ClaudeChatTurn(rig.defaults, "key").run("Hi", std::nullopt, rig.options());
        QVERIFY(labels.contains(
            ChatSettings::model.value(rig.defaults, ChatKeys::member("claude", rig.defaults)).value_or("")));
    }

    // A session Claude Code no longer knows is dropped and the turn runs once
    // more without it; a failing retry is the answer, with no third run.
    void claudeForgottenSessionIsRetriedOnceWithoutIt() {
        ChatTurnsRig rig;
        FakeTool claude("claude");
        claude.setStdout(claudeReply(R"("result":"No conversation found with session ID: old","is_error":true)"));
        // The fake gives the same answer to each call, so the second run fails as well and a third
        // one would show up in the count.
        claude.setExitCode(1);
        // The stored session lies under the same key the turn is given, which is how the turn can
        // remove it.
        ChatSettings::session.set(rig.defaults, "claude", "old");
        const ChatTurnResult result =
            ClaudeChatTurn(rig.defaults, "claude").run("Hi", QString("old"), rig.options());

        const QList<FakeTool::Call> calls = claude.calls();
        QCOMPARE(calls.size(), 2);
        QVERIFY(calls[0].arguments.contains("--resume"));
        QVERIFY(!calls[1].arguments.contains("--resume"));
        QVERIFY(!ChatSettings::session.contains(rig.defaults, "claude"));
        QCOMPARE(result.line.role, Role::Error);
        QCOMPARE(result.session, OptionalText());

        // Without a session to drop, the same answer is just a failure.
        ChatSettings::session.set(rig.defaults, "claude", "other");
        ClaudeChatTurn(rig.defaults, "claude").run("Hi", std::nullopt, rig.options());
        // Two calls from the first part and one from this turn: without a session there is no
        // retry, and the stored "other" stays.
        QCOMPARE(claude.calls().size(), 3);
        QCOMPARE(ChatSettings::session.value(rig.defaults, "claude"), OptionalText("other"));
    }

    // The session returned depends on the outcome. After a reply the thread from the stream comes
    // first and the given session is the fallback; after a failure it is the other way round. With
    // old given and t-1 in the stream, a reply returns t-1 and an error returns old.
    void codexOutcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<OptionalText>("replyFile");  // none: Codex writes nothing
        QTest::addColumn<OptionalText>("session");
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalText>("returned");
        const QByteArray started = R"({"type":"thread.started","thread_id":"t-1"})"
                                   "\n";
        const OptionalText none;
        const OptionalText old("old");
        QTest::newRow("reply in a new thread") << 0 << started << OptionalText("  Hallo\n\n") << none << Role::Agent
                                               << "Hallo" << OptionalText("t-1");
        QTest::newRow("reply: the stream's thread wins")
            << 0 << started << OptionalText("Hallo") << old << Role::Agent << "Hallo" << OptionalText("t-1");
        QTest::newRow("reply in a resumed thread without event")
            << 0 << QByteArray() << OptionalText("Hallo") << old << Role::Agent << "Hallo" << old;
        // Lines that are no JSON, an array and an event whose type is a number are skipped without
        // losing the events around them. The 401 becomes the hint to sign in, and as no session
        // was given, the thread of the stream is returned.
        QTest::newRow("not signed in, garbage around")
            << 1
            << started + "garbage\n[1,2]\n{\"type\":5}\n" +
                   R"({"type":"turn.failed","error":{"message":"unexpected status 401 Unauthorized"}})"
            << none << none << Role::Error
            << "Codex ist nicht angemeldet — im Agenten-Reiter auf „anmelden“ klicken." << OptionalText("t-1");
        // An error event outweighs both the status 0 and the partial reply in the file.
        QTest::newRow("problem with status 0: the turn's own session")
            << 0 << started + R"({"type":"error","message":"Rate limit reached"})" << OptionalText("Teil") << old
            << Role::Error << "Rate limit reached" << old;
        // The reply is trimmed before it is judged, so white space alone counts as nothing
        // written. The line then names the status, even when that is 0.
        QTest::newRow("only spaces written") << 0 << started << OptionalText(" \n\t ") << none << Role::Error
                                             << "Codex ist ausgestiegen (0)" << OptionalText("t-1");
        QTest::newRow("nothing written") << 0 << started << none << old << Role::Error
                                         << "Codex ist ausgestiegen (0)" << old;
        // A failing status is enough to discard a reply that is complete, and with neither a
        // thread event nor a given session nothing is returned.
        QTest::newRow("failing status, reply ignored") << 3 << QByteArray() << OptionalText("Hallo") << none
                                                       << Role::Error << "Codex ist ausgestiegen (3)" << none;
        // The byte c3 opens a two-byte UTF-8 character that never ends, and the JSON around it is
        // cut too. The error event cannot be read and so does not count, and the reply in the file
        // stands.
        QTest::newRow("stream cut inside a line and a character")
            << 0 << started + "{\"type\":\"error\",\"message\":\"ab\xc3" << OptionalText("Hallo") << none
            << Role::Agent << "Hallo" << OptionalText("t-1");
    }

    void codexOutcomes() {
        QFETCH(int, status);
        QFETCH(QByteArray, events);
        QFETCH(OptionalText, replyFile);
        QFETCH(OptionalText, session);
        QFETCH(Role, role);
        QFETCH(QString, text);
        QFETCH(OptionalText, returned);
        ChatTurnsRig rig;
        FakeTool codex("codex");
        codex.setStdout(events);
        codex.setExitCode(status);
        // Without a file set, the fake leaves the path after -o alone, which is the case of a
        // Codex that writes nothing.
        if (replyFile)
            codex.setFileForOption("-o", replyFile->toUtf8());
        const ChatTurnResult result = CodexChatTurn().run("Hi", session, rig.options());
        QCOMPARE(result.line.role, role);
        QCOMPARE(result.line.text, text);
        QCOMPARE(result.session, returned);
        // Checked for each row, since the file has to go after failures just as after replies.
        QCOMPARE(replyFilesLeft(), QStringList());
    }

    // A tool that is missing, or that runs past the time-out, ends the turn
    // with its line; the reply file goes either way.
    void missingAndSlowTools() {
        ChatTurnsRig rig;
        const ChatRunOptions options = rig.options();
        // No fake tool exists yet, so neither command is found. Both turns return no session
        // although they were given one; the runner leaves a stored session alone in that case.
        ChatTurnResult result = ClaudeChatTurn(rig.defaults, "key").run("Hi", QString("old"), options);
        QCOMPARE(result, (ChatTurnResult{NotchChatLine{result.line.id, Role::Error, "Claude Code nicht gefunden"},
                                         std::nullopt}));
        result = CodexChatTurn().run("Hi", QString("old"), options);
        QCOMPARE(result, (ChatTurnResult{NotchChatLine{result.line.id, Role::Error, "Codex-CLI nicht gefunden"},
                                         std::nullopt}));
        QCOMPARE(replyFilesLeft(), QStringList());

        FakeTool claude("claude");
        FakeTool codex("codex");
        for (FakeTool* tool : {&claude, &codex}) {
            // A minute of delay against a time-out of 0.3 seconds, so a turn that waited for the
            // tool would be plain to see.
            tool->setDelayMs(60000);
            tool->setStdout(claudeReply(R"("result":"zu spät")"));
        }
        codex.setFileForOption("-o", "zu spät");
        // The last argument shortens the time-out for the test; the words shown to the user still
        // speak of ten minutes.
        result = ClaudeChatTurn(rig.defaults, "key", 0.3).run("Hi", QString("old"), options);
        QCOMPARE(result.line.text, QString("Keine Antwort nach 10 Minuten"));
        QCOMPARE(result.session, OptionalText());
        result = CodexChatTurn(0.3).run("Hi", QString("old"), options);
        QCOMPARE(result.line.text, QString("Keine Antwort nach 10 Minuten"));
        // After a time-out Codex hands back the session it was given, while Claude returns none.
        QCOMPARE(result.session, OptionalText("old"));
        QCOMPARE(replyFilesLeft(), QStringList());
    }

    // A tool that closes its output with its reply complete and runs on: the
    // turn answers after a short grace, not when the tool ends.
    void aReplyDoesNotWaitForTheToolsExit_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("script");
        // The first exec closes standard output, so the reader sees its end. The second replaces
        // the shell with sleep, so the very process that the turn started lives on for 40 seconds.
        const QByteArray runOn = "exec 1>&-\nexec sleep 40\n";
        QTest::newRow("claude") << "claude" << "claude" << "printf '{\"result\":\"fertig\"}'\n" + runOn;
        // Shifts the arguments away until -o is the first one, so that $2 is the reply file, and
        // writes the reply there and not to the output.
        QTest::newRow("codex") << "codex" << "codex"
                               << "while [ \"$1\" != -o ]; do shift; done\nprintf fertig > \"$2\"\n" + runOn;
        QTest::newRow("command of a user-defined provider") << "eigen" << "eigen-chat" << "printf fertig\n" + runOn;
    }

    void aReplyDoesNotWaitForTheToolsExit() {
        QFETCH(QString, provider);
        QFETCH(QString, tool);
        QFETCH(QByteArray, script);
        ChatTurnsRig rig;
        test::writeToolScript(rig.home.path(".local/bin/" + tool), script);
        // {message} marks the place of the user's message in the command. The document is written
        // for all three rows, but only the provider "eigen" uses it.
        const QJsonObject chat{{"command", QJsonArray{"eigen-chat", "{message}"}}};
        test::writeProviderDocument(
            "eigen.json", QJsonDocument(QJsonObject{{"id", "eigen"}, {"name", "Eigener"}, {"chat", chat}}).toJson());
        // The registry has to read the folder again to learn of the new document, so this comes
        // after writing it and before the run. cleanup() reloads once more when the test's home is
        // gone.
        ProviderRegistry::reload();

        QElapsedTimer elapsed;
        elapsed.start();
        const ChatTurnsRig::Answer answer = rig.run(provider, "Hi", std::nullopt, "k", rig.options());
        // Should no line arrive, value_or() supplies an empty one and the comparison fails, where
        // reading an empty optional would be undefined.
        QCOMPARE(answer.line.value_or(NotchChatLine()).text, QString("fertig"));
        QCOMPARE(answer.line.value_or(NotchChatLine()).role, Role::Agent);
        // Ten seconds leave room for a slow machine and still lie well below the 40 seconds the
        // tool sleeps.
        QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    }

    // Output beyond what the runner keeps, and a reply file beyond its cap,
    // end in a line, not in a crash or an unbounded read.
    void hugeOutputs() {
        ChatTurnsRig rig;
        FakeTool claude("claude");
        // 65 MiB of text inside one JSON string: what the runner keeps lacks the closing quote and
        // brace, so it no longer parses and the turn ends like the row that was cut short.
        QByteArray hugeReply = "{\"result\":\"" + QByteArray(65 * 1024 * 1024, 'x') + "\"}";
        claude.setStdout(hugeReply);
        hugeReply.clear();
        QCOMPARE(ClaudeChatTurn(rig.defaults, "key").run("Hi", std::nullopt, rig.options()).line.text,
                 QString("Keine Antwort"));
        claude.setStdout({});

        // A two-byte character straddles the cap: the reply ends before it.
        FakeTool codex("codex");
        // With sizeLimit - 1 letters in front, the first byte of the two-byte é is the last one
        // within the cap and the second falls outside. The reply must hold exactly the letters,
        // with no replacement character for the half one.
        const QByteArray kept(CodexReplyFile::sizeLimit - 1, 'a');
        codex.setFileForOption("-o", kept + "é" + QByteArray(1024, 'b'));
        const ChatTurnResult result = CodexChatTurn().run("Hi", std::nullopt, rig.options());
        QCOMPARE(result.line.role, Role::Agent);
        QCOMPARE(result.line.text.size(), kept.size());
        QVERIFY(result.line.text.endsWith(QLatin1Char('a')));
        QCOMPARE(replyFilesLeft(), QStringList());
    }

    // The runner: the line comes back on the main thread after run() has
    // returned, and a returned session is stored under the given key.
    void runnerStoresTheSessionAndAnswersLater() {
        ChatTurnsRig rig;
        FakeTool claude("claude");
        claude.setStdout(claudeReply(R"("result":"Hallo","session_id":"s-new")"));
        // The session in the reply, s-new, takes the place of s-old under the key given as the
        // fourth argument.
        const ChatTurnsRig::Answer answer = rig.run("claude", "Hi", QString("s-old"), "claude", rig.options());
        QCOMPARE(answer.line.value_or(NotchChatLine()).text, QString("Hallo"));
        QVERIFY(!answer.fromInsideRun);
        QCOMPARE(ChatSettings::session.value(rig.defaults, "claude"), OptionalText("s-new"));

        // A failure without a session leaves the stored one alone.
        FakeTool codex("codex");
        // No reply file and status 1: the turn fails, and as it was given no session and saw no
        // thread event, it has none to return.
        codex.setExitCode(1);
        ChatSettings::session.set(rig.defaults, "codex", "t-old");
        const ChatTurnsRig::Answer failed = rig.run("codex", "Hi", std::nullopt, "codex", rig.options());
        QCOMPARE(failed.line.value_or(NotchChatLine()).text, QString("Codex ist ausgestiegen (1)"));
        QCOMPARE(ChatSettings::session.value(rig.defaults, "codex"), OptionalText("t-old"));
    }

    void runnerRefusesCodeWithoutAProjectFolder() {
        ChatTurnsRig rig;
        FakeTool claude("claude");
        FakeTool codex("codex");
        ChatRunOptions options = rig.options(ChatMode::Code);
        // The home folder exists, yet it does not count as a project folder for code.
        options.folder = rig.home.home();
        for (const QString provider : {"claude", "codex"}) {
            const ChatTurnsRig::Answer answer = rig.run(provider, "Hi", std::nullopt, "key", options);
            QCOMPARE(answer.line.value_or(NotchChatLine()).text,
                     QString("Wähle zuerst einen vorhandenen Projektordner für Code."));
            // The refusal, too, arrives only after run() has returned, so a caller can treat it
            // like any other answer.
            QVERIFY(!answer.fromInsideRun);
        }
        // No tool was started at all: the folder is checked before the command and not left to the
        // tool.
        QCOMPARE(claude.calls().size() + codex.calls().size(), 0);
    }
};

KELTO_TEST(AgentChatTurnsTest)
#include "AgentChatTurnsTest.moc"
