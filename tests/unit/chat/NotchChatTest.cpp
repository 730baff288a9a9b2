/*
 * Drives the chat with a runner that only records each turn, so a turn ends when the test calls
 * the done callback kept in the recorded call. A typical test sends text, inspects the call,
 * answers it, and compares the lines on screen with those read from the settings. Calls are
 * indexed in the order in which turns were accepted, across providers and accounts: calls[1] is
 * the rig's second accepted turn, whichever conversation it belongs to. Where a test plants
 * conversation lines in the settings and expects them on screen, it relaunches the chat first.
 */
#include "core/Localization.h"
#include "core/settings/RawDefaults.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/providers/ProviderRegistry.h"
#include "support/ProviderDocuments.h"
#include "support/TestRegistry.h"
#include "unit/chat/ChatRig.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace kelto;
using namespace kelto::test;

namespace {

// The settings key while no account is bound. A bound account adds its fingerprint as a further
// suffix, as in notchChatLines.claude.ba7816bf.
const QString kClaudeLines = QStringLiteral("notchChatLines.claude");
// Starts with the role in front of the text, the form in which shown() and stored() return lines,
// so it can be compared with them directly.
const QString kClaimedError = QStringLiteral("error:Im Projekt läuft bereits eine Antwort in Kelto.");

// Encodes user lines whose texts are their own positions, so a test can tell which end of a list
// was cut: storedLines(3) holds "0", "1" and "2".
QByteArray storedLines(int count) {
    QList<NotchChatLine> lines;
    for (int index = 0; index < count; ++index)
        lines << NotchChatLine::user(QString::number(index));
    return NotchChatLine::encode(lines);
}

}  // namespace

// The chat's conversations: one per provider and account, kept in the
// settings, with one turn at a time per conversation and one per agent and
// project folder.
class NotchChatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and data row, when the test's local rig is
    // already destroyed. The registry is static state, so providers loaded from one test's
    // documents would otherwise still be known to the tests after it.
    void cleanup() { ProviderRegistry::reload(); }

    void aConversationComesBackAfterARelaunchAndPerAccount() {
        ChatRig rig;
        // The text is trimmed before it is sent and kept: both the runner and the settings get
        // "Hallo", without the spaces and the line break.
        rig.send(QStringLiteral("  Hallo\n"));
        QCOMPARE(rig.turns.calls.size(), 1);
        QCOMPARE(rig.turns.calls[0].message, QStringLiteral("Hallo"));
        QCOMPARE(rig.turns.calls[0].conversation, QStringLiteral("claude"));
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("Hi")));
        const QStringList first{QStringLiteral("user:Hallo"), QStringLiteral("agent:Hi")};
        QCOMPARE(rig.stored(kClaudeLines), first);

        // The relaunched chat has to read its lines from the settings, so equal lines mean that
        // the reply was stored and not just shown.
        rig.relaunch();
        QCOMPARE(rig.shown(), first);

        // Binding an account moves the chat to another conversation key. The lines written before
        // stay under the old key and are not carried over, so the screen is empty.
        rig.setFingerprint(QStringLiteral("claude"), QStringLiteral("ba7816bf"));
        QCOMPARE(NotchChat::conversation({QStringLiteral("claude")}, *rig.defaults),
                 QStringLiteral("claude.ba7816bf"));
        QCOMPARE(rig.shown(), QStringList());
        rig.send(QStringLiteral("Zweites Konto"));
        QCOMPARE(rig.turns.calls[1].conversation, QStringLiteral("claude.ba7816bf"));
        rig.turns.calls[1].done(NotchChatLine::agent(QStringLiteral("Ja")));
        QCOMPARE(rig.stored(QStringLiteral("notchChatLines.claude.ba7816bf")),
                 (QStringList{QStringLiteral("user:Zweites Konto"), QStringLiteral("agent:Ja")}));

        // Without the binding the old key applies again. Its lines are unchanged, so the second
        // account's turn did not write over them.
        rig.setFingerprint(QStringLiteral("claude"), std::nullopt);
        QCOMPARE(rig.shown(), first);
        rig.relaunch();
        QCOMPARE(rig.shown(), first);
    }

    void onlyTheStoredCopyIsCut() {
        ChatRig rig;
        // Ninety-nine planted lines, the question and the reply make 101, one more than the stored
        // copy keeps. The oldest, "user:0", drops out of the settings, while the screen still has
        // all 101.
        RawDefaults(*rig.defaults).set(kClaudeLines, storedLines(99));
        rig.relaunch();
        rig.send(QStringLiteral("hundert"));
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("hunderteins")));
        QCOMPARE(rig.chat->lines().size(), 101);
        const QStringList newest = rig.shown().mid(1);
        QCOMPARE(rig.stored(kClaudeLines), newest);
        // Only now does the chat itself show 100 lines, because it reads the cut copy.
        rig.relaunch();
        QCOMPARE(rig.shown(), newest);
    }

    // Long lines of wide characters (three bytes each) fill the stored copy
    // long before its line limit: the oldest give way, the copy says so at
    // its top and stays within its size, and the chat on screen stays whole.
    void theStoredCopyStaysWithinItsSize() {
        ChatRig rig;
        // This character is one UTF-16 unit but three bytes in UTF-8. The text leaves two units
        // free and the one-digit index takes one of them, so every planted line stays just below
        // textLimit. No line is cut for its own length, and only the total size is tested.
        const QString wide(NotchChatLine::textLimit - 2, QChar(0x6F22));
        QList<NotchChatLine> lines;
        for (int index = 0; index < 8; ++index)
            lines << NotchChatLine::agent(QString::number(index) + wide);
        RawDefaults(*rig.defaults).set(kClaudeLines, NotchChatLine::encode(lines));
        rig.relaunch();
        rig.send(QStringLiteral("neu"));
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("Antwort")));

        // Eight planted lines, the question and the reply.
        QCOMPARE(rig.chat->lines().size(), 10);
        const QByteArray bytes = RawDefaults(*rig.defaults).data(kClaudeLines).value_or(QByteArray());
        QVERIFY2(bytes.size() <= NotchChat::storedByteLimit, qPrintable(QString::number(bytes.size())));
        const std::optional<QList<NotchChatLine>> stored = NotchChatLine::decode(bytes);
        QVERIFY(stored);
        // The first stored line is the notice about dropped lines, so it does not count as one of
        // the chat's own lines.
        const qsizetype kept = stored->size() - 1;
        // Bounds instead of an exact number, which would depend on the encoding's overhead. More
        // than two means that at least one wide line survived besides the new question and reply;
        // fewer than ten means that something was dropped.
        QVERIFY2(kept > 2 && kept < 10, qPrintable(QString::number(kept)));
        QCOMPARE(stored->first().role, NotchChatLine::Role::Error);
        QCOMPARE(stored->first().text,
                 L("Ältere Zeilen dieses Chats wurden nicht behalten, damit er nicht zu groß wird."));
        // The kept lines are the newest ones without a gap. If 6 were kept, mid(10 - 6) would
        // compare them with the chat's lines from index 4 to the end.
        QCOMPARE(stored->mid(1), rig.chat->lines().mid(10 - kept));
        rig.relaunch();
        QCOMPARE(rig.chat->lines(), *stored);
    }

    // A line longer than the limit is kept cut, with a note at its end, in
    // the chat and in the settings: the user's, a reply, and one stored
    // before; the agent still gets the whole message.
    void longLinesAreKeptCut() {
        ChatRig rig;
        // One text is three characters over the limit and the next is exactly at it, so both sides
        // of the boundary are covered.
        const QString huge = QString(NotchChatLine::textLimit, u'x') + QStringLiteral("end");
        const QString whole = QString(NotchChatLine::textLimit, u'w');
        RawDefaults(*rig.defaults).set(kClaudeLines, NotchChatLine::encode({NotchChatLine::agent(huge)}));
        rig.relaunch();
        rig.send(huge);
        QCOMPARE(rig.turns.calls[0].message, huge);
        rig.turns.calls[0].done(NotchChatLine::agent(huge));
        rig.send(whole);
        rig.turns.calls[1].done(NotchChatLine::error(whole));

        const std::optional<QList<NotchChatLine>> stored =
            NotchChatLine::decode(RawDefaults(*rig.defaults).data(kClaudeLines).value_or(QByteArray()));
        QVERIFY(stored);
        QCOMPARE(*stored, rig.chat->lines());
        // The planted line, then two turns with a question and an answer each.
        QCOMPARE(stored->size(), 5);
        const QString note = L("… gekürzt: Die Nachricht war zu lang, um sie ganz zu behalten.");
        // The first three lines are the planted one, the first question and its reply, all made
        // from the text that is too long. The limit includes the note, so more than the three
        // surplus characters have to go to make room for it. The 1000 leading characters rule out
        // a line that was reduced to little more than the note.
        for (const NotchChatLine& line : stored->mid(0, 3)) {
            QVERIFY(line.text.size() <= NotchChatLine::textLimit);
            QVERIFY(line.text.startsWith(QString(1000, u'x')));
            QVERIFY(line.text.endsWith(QStringLiteral("x\n\n") + note));
        }
        // A text of exactly textLimit characters is kept whole and gets no note, both as a user's
        // line and as an error.
        QCOMPARE(stored->at(3).text, whole);
        QCOMPARE(stored->at(4).text, whole);
        rig.relaunch();
        QCOMPARE(rig.chat->lines(), *stored);
    }

    // The first column is the raw settings value, the second the content expected in the file that
    // is set aside. They differ in type in the last row, where a string value has to arrive as its
    // UTF-8 bytes.
    void anUnreadableConversationIsKeptAsideAndReadsEmpty_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QByteArray>("keptBytes");
        // The JSON is well formed and the other fields are present, so the role alone makes the
        // conversation unreadable.
        const QByteArray unknownRole = R"([{"id":"6A1B0C2D-1111-4222-8333-944445555666","role":"system","text":"x"}])";
        QTest::newRow("a line of an unknown role") << QVariant(unknownRole) << unknownRole;
        QTest::newRow("cut JSON") << QVariant(QByteArray("[{\"id\":")) << QByteArray("[{\"id\":");
        QTest::newRow("text, not data") << QVariant(QStringLiteral("Grüße")) << QStringLiteral("Grüße").toUtf8();
    }

    void anUnreadableConversationIsKeptAsideAndReadsEmpty() {
        QFETCH(QVariant, stored);
        QFETCH(QByteArray, keptBytes);
        ChatRig rig;
        RawDefaults(*rig.defaults).set(kClaudeLines, stored);
        rig.relaunch();
        QCOMPARE(rig.shown(), QStringList());
        QCOMPARE(rig.stored(kClaudeLines), QStringList());

        const QDir folder(rig.home.dataHome() + QStringLiteral("/kelto"));
        // The part after ".corrupt-" is not fixed, hence the wildcard. Exactly one match also
        // means that the value was not set aside twice.
        const QStringList kept = folder.entryList({kClaudeLines + QStringLiteral(".corrupt-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile file(folder.filePath(kept.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), keptBytes);
    }

    // When the unreadable value cannot be kept aside, it is not overwritten.
    void anUnreadableConversationThatCannotBeKeptAsideStays() {
        ChatRig rig;
        // A plain file takes the place of the folder that would receive the copy, so setting the
        // value aside fails whatever rights the test runs with.
        rig.home.writeFile(QStringLiteral(".local/share/kelto"), "not a folder");
        // Guards the setup: with another data home the file above would block nothing, and the
        // test would no longer reach the failure it is about.
        QCOMPARE(rig.home.dataHome(), rig.home.path(QStringLiteral(".local/share")));
        RawDefaults(*rig.defaults).set(kClaudeLines, QByteArray("garbage"));
        rig.relaunch();
        rig.send(QStringLiteral("Hallo"));
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("Hi")));
        // The chat stays usable and shows the whole turn. Its lines are just not stored, since
        // writing them would destroy the only copy of the unreadable value.
        QCOMPARE(rig.shown(), (QStringList{QStringLiteral("user:Hallo"), QStringLiteral("agent:Hi")}));
        QCOMPARE(RawDefaults(*rig.defaults).data(kClaudeLines), QByteArray("garbage"));
    }

    void blankAndBusyMessagesAreDropped() {
        ChatRig rig;
        QSignalSpy lines(rig.chat.get(), &NotchChat::linesChanged);
        for (const QString& blank : {QString(), QStringLiteral(" \n\t ")})
            rig.send(blank);
        QVERIFY(!rig.chat->busy());
        // No account check was started, so blank text is dropped before anything else happens.
        QVERIFY(rig.checkedKinds.isEmpty());

        // A turn now waits twice, first in the held account check and then in the runner. The chat
        // has to be busy during both waits: "zwei" arrives in the first and "drei" in the second,
        // and both are dropped without being queued.
        rig.holdChecks = true;
        rig.send(QStringLiteral("eins"));
        QVERIFY(rig.chat->busy());
        rig.send(QStringLiteral("zwei"));
        QCOMPARE(rig.checkedKinds, QStringList{QStringLiteral("claude")});
        rig.heldChecks.takeFirst()();
        QVERIFY(rig.chat->busy());
        rig.send(QStringLiteral("drei"));
        QCOMPARE(rig.turns.calls.size(), 1);
        rig.turns.calls[0].done(NotchChatLine::error(QStringLiteral("Keine Antwort")));
        QVERIFY(!rig.chat->busy());
        QCOMPARE(rig.shown(), (QStringList{QStringLiteral("user:eins"), QStringLiteral("error:Keine Antwort")}));
        // One change for the user's line and one for the reply. The blank and dropped messages
        // announce nothing.
        QCOMPARE(lines.size(), 2);
    }

    // A reply into a session runs in the chat's folder: the same agent is
    // refused without the user's line, the other agent is accepted.
    void aClaimedProjectRefusesTheSameAgentOnly() {
        ChatRig rig;
        const QString project = rig.home.path(QStringLiteral("src/app"));
        QVERIFY(QDir().mkpath(project));
        // Both agents get the same folder, so a different outcome can only come from which agent
        // holds the claim.
        for (const char* agent : {"claude", "codex"})
            rig.options->set(project, ChatOptions::Field::Folder, {QString::fromLatin1(agent)});
        // The claim is taken with a trailing slash, while the folder option has none. The refusal
        // below shows that both spellings count as the same project.
        QVERIFY(rig.projectTurns.begin(QStringLiteral("claude"), project + u'/'));

        rig.send(QStringLiteral("Hallo"));
        QCOMPARE(rig.shown(), QStringList{kClaimedError});
        QVERIFY(rig.turns.calls.isEmpty());
        QVERIFY(!rig.chat->busy());

        rig.setProvider(QStringLiteral("codex"));
        rig.send(QStringLiteral("Hallo"));
        QCOMPARE(rig.shown(), QStringList{QStringLiteral("user:Hallo")});
        QCOMPARE(rig.turns.calls.size(), 1);
        QCOMPARE(rig.turns.calls[0].options.folder, project);
        // The accepted turn has taken a claim of its own beside Claude's. It lasts until the
        // runner answers.
        QVERIFY(rig.projectTurns.isRunning(QStringLiteral("codex"), project));
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("fertig")));
        QVERIFY(!rig.projectTurns.isRunning(QStringLiteral("codex"), project));
        // The test took this claim itself, so no turn will release it.
        rig.projectTurns.end(QStringLiteral("claude"), project);
    }

    // Switching to Codex while a Claude turn runs shows Codex at once; the
    // Claude reply lands in the Claude conversation and is stored there.
    void aReplyLandsInTheConversationItWasSentFrom() {
        ChatRig rig;
        rig.send(QStringLiteral("an Claude"));
        QVERIFY(rig.chat->busy());
        rig.setProvider(QStringLiteral("codex"));
        QCOMPARE(rig.chat->provider().rawValue, QStringLiteral("codex"));
        // busy() speaks for the conversation on screen only: the Claude turn is still open at this
        // point.
        QVERIFY(!rig.chat->busy());
        QCOMPARE(rig.shown(), QStringList());

        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("von Claude")));
        QCOMPARE(rig.shown(), QStringList());
        const QStringList claude{QStringLiteral("user:an Claude"), QStringLiteral("agent:von Claude")};
        QCOMPARE(rig.stored(kClaudeLines), claude);
        rig.setProvider(QStringLiteral("claude"));
        QCOMPARE(rig.shown(), claude);
    }

    // The account check may bind the agent to an account: the turn belongs
    // to the conversation of that account.
    void theAccountCheckDecidesTheConversation() {
        ChatRig rig;
        rig.holdChecks = true;
        rig.send(QStringLiteral("Hallo"));
        QVERIFY(rig.chat->busy());
        // Binds the account while the check is still held. The conversation was "claude" when the
        // text was sent and is "claude.ba7816bf" when the runner is called, so the key has to be
        // worked out after the check.
        RawDefaults(*rig.defaults).set(QStringLiteral("notchAccountFingerprints"),
                          QVariantMap{{QStringLiteral("claude"), QStringLiteral("ba7816bf")}});
        rig.heldChecks.takeFirst()();
        QCOMPARE(rig.turns.calls[0].conversation, QStringLiteral("claude.ba7816bf"));
        QCOMPARE(rig.shown(), QStringList{QStringLiteral("user:Hallo")});
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("Hi")));
        QCOMPARE(rig.stored(QStringLiteral("notchChatLines.claude.ba7816bf")).size(), 2);
        // Nothing may remain under the key that applied at sending time, neither the user's line
        // nor the reply.
        QCOMPARE(rig.stored(kClaudeLines), QStringList());
    }

    // However the runner answers, each turn ends once: its claim is
    // released and one reply is kept.
    void everyAnswerOfTheRunnerEndsTheTurnOnce() {
        ChatRig rig;
        const QString project = rig.home.path(QStringLiteral("src/app"));
        QVERIFY(QDir().mkpath(project));
        rig.options->set(project, ChatOptions::Field::Folder, {QStringLiteral("claude")});

        rig.send(QStringLiteral("eins"));
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("a")));
        // The recorded callback can be called again, so the chat has to notice the second answer
        // itself. ignoreMessage also makes the warning mandatory: the test fails if it does not
        // appear.
        QTest::ignoreMessage(QtWarningMsg, "a chat turn answered twice; the later reply is dropped");
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("b")));
        QCOMPARE(rig.shown(), (QStringList{QStringLiteral("user:eins"), QStringLiteral("agent:a")}));

        rig.send(QStringLiteral("zwei"));
        // The lambda holds its own copy of the callback and answers from another thread, as a
        // runner with a background worker would.
        QThread* worker = QThread::create([done = rig.turns.calls[1].done] {
            done(NotchChatLine::agent(QStringLiteral("vom Hintergrund")));
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        // The worker has ended, but its reply may still be queued for this thread. QTRY_COMPARE
        // keeps the event loop running until it arrives.
        QTRY_COMPARE(rig.shown().last(), QStringLiteral("agent:vom Hintergrund"));
        QVERIFY(!rig.chat->busy());

        rig.send(QStringLiteral("drei"));
        QVERIFY(rig.projectTurns.isRunning(QStringLiteral("claude"), project));
        // Destroys the chat while its turn is open. The callback must still be callable afterwards
        // and must release the claim, or the agent would stay locked out of this folder for as
        // long as projectTurns lives.
        rig.chat.reset();
        rig.turns.calls[2].done(NotchChatLine::agent(QStringLiteral("zu spät")));
        QVERIFY(!rig.projectTurns.isRunning(QStringLiteral("claude"), project));
    }

    void resetForgetsTheSessionButKeepsTheModel() {
        ChatRig rig;
        RawDefaults(*rig.defaults).set(QStringLiteral("notchChatSession.claude"), QStringLiteral("s-1"));
        RawDefaults(*rig.defaults).set(QStringLiteral("notchChatModel.claude"), QStringLiteral("claude-opus-4"));
        rig.relaunch();
        QVERIFY(rig.chat->sessionActive());
        rig.send(QStringLiteral("Hallo"));
        QCOMPARE(rig.turns.calls[0].session, std::optional<QString>(QStringLiteral("s-1")));
        // The turn is still in flight, so this reset has no effect on the lines. Otherwise the
        // reply would land in a conversation that had just been emptied.
        rig.chat->reset();
        QCOMPARE(rig.shown(), QStringList{QStringLiteral("user:Hallo")});
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("Hi")));

        // With the turn ended, the same call takes effect. It clears the lines on screen, their
        // stored copy and the session, but leaves the model label.
        rig.chat->reset();
        QVERIFY(!rig.chat->sessionActive());
        QCOMPARE(rig.chat->modelLabel(), std::optional<QString>(QStringLiteral("claude-opus-4")));
        QCOMPARE(rig.shown(), QStringList());
        QCOMPARE(rig.stored(kClaudeLines), QStringList());
        QVERIFY(!RawDefaults(*rig.defaults).contains(QStringLiteral("notchChatSession.claude")));
    }

    // Without a label of its own turns, the model is the one the agent's
    // configuration names.
    void theModelLabelFallsBackToTheAgentsConfiguration() {
        ChatRig rig;
        rig.home.writeFile(QStringLiteral(".claude/settings.json"), R"({"model": "sonnet"})");
        rig.home.writeFile(QStringLiteral(".codex/config.toml"), "model = \"gpt-5-codex\"\n");
        rig.relaunch();
        // The label need not be there as soon as relaunch() returns, so the comparison is retried
        // while the event loop runs.
        QTRY_COMPARE(rig.chat->modelLabel(), std::optional<QString>(QStringLiteral("sonnet")));
        rig.setProvider(QStringLiteral("codex"));
        QTRY_COMPARE(rig.chat->modelLabel(), std::optional<QString>(QStringLiteral("gpt-5-codex")));
    }

    // The tilde is a placeholder for the rig's home, which does not exist yet when the rows are
    // built. The test function replaces it.
    void beginNewRefusesFoldersAnAgentMayNotWorkIn_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("home") << QStringLiteral("~");
        QTest::newRow("root") << QStringLiteral("/");
        QTest::newRow("relative") << QStringLiteral("src/app");
        QTest::newRow("missing") << QStringLiteral("~/gone");
    }

    void beginNewRefusesFoldersAnAgentMayNotWorkIn() {
        QFETCH(QString, folder);
        ChatRig rig;
        // Creates the folder that the relative row would name if it were resolved against the
        // home. A mistaken resolution would then find it and be accepted, and the test would
        // notice.
        QVERIFY(QDir().mkpath(rig.home.path(QStringLiteral("src/app"))));
        folder.replace(QLatin1Char('~'), rig.home.home());
        // An old session that must survive. A refusal has to come before the first change, so the
        // provider, the mode and this session are all checked afterwards.
        RawDefaults(*rig.defaults).set(QStringLiteral("notchChatSession.codex"), QStringLiteral("s-1"));
        QVERIFY(!rig.chat->beginNew({QStringLiteral("codex")}, folder));
        QCOMPARE(rig.chat->provider().rawValue, QStringLiteral("claude"));
        QVERIFY(!RawDefaults(*rig.defaults).contains(QStringLiteral("notchChatProvider")));
        QVERIFY(!RawDefaults(*rig.defaults).contains(QStringLiteral("notchChatOpt.codex.mode")));
        QVERIFY(RawDefaults(*rig.defaults).contains(QStringLiteral("notchChatSession.codex")));
    }

    void beginNewStartsAFreshConversation() {
        ChatRig rig;
        const QString project = rig.home.path(QStringLiteral("src/app"));
        QVERIFY(QDir().mkpath(project));
        // Leaves a session and three lines behind for Codex, so that the empty results below show
        // that they were removed.
        RawDefaults(*rig.defaults).set(QStringLiteral("notchChatSession.codex"), QStringLiteral("s-1"));
        RawDefaults(*rig.defaults).set(QStringLiteral("notchChatLines.codex"), storedLines(3));

        QVERIFY(rig.chat->beginNew({QStringLiteral("codex")}, project));
        QCOMPARE(rig.chat->provider().rawValue, QStringLiteral("codex"));
        // The folder makes this a Code chat. The call without a folder further down gives a plain
        // Chat.
        QCOMPARE(rig.options->mode({QStringLiteral("codex")}), ChatMode::Code);
        QCOMPARE(rig.options->folder({QStringLiteral("codex")}), std::optional<QString>(project));
        QVERIFY(!RawDefaults(*rig.defaults).contains(QStringLiteral("notchChatSession.codex")));
        QVERIFY(!rig.chat->sessionActive());
        QCOMPARE(rig.shown(), QStringList());

        QVERIFY(rig.chat->beginNew({QStringLiteral("claude")}, std::nullopt));
        QCOMPARE(rig.options->mode({QStringLiteral("claude")}), ChatMode::Chat);
        // No folder reads back as an empty string, not as nullopt.
        QCOMPARE(rig.options->folder({QStringLiteral("claude")}), std::optional<QString>(QString()));
    }

    // A new chat never leaves a turn in flight without its conversation:
    // while busy nothing changes; a provider whose conversation has a turn in
    // flight is switched to, but not started anew.
    void beginNewWaitsForTurnsInFlight() {
        ChatRig rig;
        rig.send(QStringLiteral("an Claude"));
        // The conversation on screen is the busy one, so the call is refused and even the provider
        // stays.
        QVERIFY(!rig.chat->beginNew({QStringLiteral("codex")}, std::nullopt));
        QCOMPARE(rig.chat->provider().rawValue, QStringLiteral("claude"));

        rig.setProvider(QStringLiteral("codex"));
        // Here false does not mean that nothing happened. Claude comes back on screen with its
        // open turn, but the steps of a fresh start are left out.
        QVERIFY(!rig.chat->beginNew({QStringLiteral("claude")}, std::nullopt));
        QCOMPARE(rig.chat->provider().rawValue, QStringLiteral("claude"));
        QVERIFY(rig.chat->busy());
        QCOMPARE(rig.shown(), QStringList{QStringLiteral("user:an Claude")});
        rig.turns.calls[0].done(NotchChatLine::agent(QStringLiteral("Hi")));
        // The mode was never written, so the refused start did not get as far as setting the
        // options of a new chat.
        QVERIFY(!RawDefaults(*rig.defaults).contains(QStringLiteral("notchChatOpt.claude.mode")));
    }

    void theStoredProviderIsAChatProvider() {
        ChatRig rig;
        // The two documents differ in the chat entry: "mein-agent" names a command to run, "stumm"
        // has none and so cannot chat.
        writeProviderDocument(QStringLiteral("mein-agent.json"),
                              R"({"id": "mein-agent", "name": "Mein Agent",
                                  "chat": {"command": ["mein-agent", "{message}"]}})");
        writeProviderDocument(QStringLiteral("stumm.json"), R"({"id": "stumm", "name": "Stumm"})");
        // The documents were just written, so the registry has to be reloaded to know them.
        ProviderRegistry::reload();
        // Each pair is the stored id and the id read back. Ids that cannot be used for chatting
        // give "claude", whether the provider has no chat entry ("stumm") or no document at all
        // ("gelöscht").
        const QList<std::pair<QString, QString>> cases{
            {QStringLiteral("codex"), QStringLiteral("codex")},
            {QStringLiteral("mein-agent"), QStringLiteral("mein-agent")},
            {QStringLiteral("stumm"), QStringLiteral("claude")},
            {QStringLiteral("grok"), QStringLiteral("claude")},
            {QStringLiteral("gelöscht"), QStringLiteral("claude")},
        };
        for (const auto& [stored, read] : cases) {
            RawDefaults(*rig.defaults).set(QStringLiteral("notchChatProvider"), stored);
            QCOMPARE(NotchChat::storedProvider(*rig.defaults).rawValue, read);
        }
    }
};

KELTO_TEST(NotchChatTest)
#include "NotchChatTest.moc"
