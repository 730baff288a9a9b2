/*
 * Follows a reply from the question whether it may start to its end. canReply and
 * unavailableReason judge the session id, the folder, the installed tool, the quiet time and the
 * claim on the project. An accepted reply claims the project and shows its text at once; the
 * account and file checks, the sending and the outcome follow when the test calls settle. A
 * failure gives the text back as a draft, a success rereads the session, and f.send plays the
 * agent in the tests that get that far.
 */
#include "core/Localization.h"
#include "model/sessions/SessionMirror.h"
#include "support/MirrorFixture.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

using namespace kelto;
using kelto::test::MirrorFixture;
using Outcome = SessionMirror::Outcome;

namespace {

const QString claudeId = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
const QString otherClaudeId = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");

// A function and not a constant, so that L is called while a test runs and not during static
// initialisation.
QString quietReason() {
    return L("Diese Sitzung wurde gerade anderswo geschrieben. Antworten wird nach einer kurzen Ruhezeit freigegeben.");
}


}  // namespace

// When a reply into a session may start, and what a reply does on each of
// its ways.
class SessionReplyTest : public QObject {
    Q_OBJECT

    // A selected Claude session in an existing folder, quiet for long.
    static ArchiveSession openQuietSession(MirrorFixture& f) {
        // 600 s is far beyond the 90 s of quiet time, so a refusal in a test that starts here has
        // another cause.
        const ArchiveSession session = f.claudeSession(claudeId, f.folder("app"), {"asks", "answers"}, 600);
        SessionMirror& mirror = f.make({session});
        mirror.show(session);
        // The transcript must be loaded before a test replies, since the tests compare the
        // messages that follow with the ones already shown.
        f.settle();
        return session;
    }

private Q_SLOTS:
    void theQuietTime_data() {
        QTest::addColumn<double>("ageSeconds");
        QTest::addColumn<bool>("allowed");
        // The limit is inclusive: at exactly 90 s a reply is allowed.
        QTest::newRow("89.9 s") << 89.9 << false;
        QTest::newRow("90 s") << 90.0 << true;
        // A date ahead of the clock gives a negative age, which counts as just written and not as
        // long quiet.
        QTest::newRow("changed in the future") << -5.0 << false;
    }

    void theQuietTime() {
        QFETCH(double, ageSeconds);
        QFETCH(bool, allowed);
        MirrorFixture f;
        const ArchiveSession session = f.claudeSession(claudeId, f.folder("app"), {"asks"}, ageSeconds);
        SessionMirror& mirror = f.make();
        QCOMPARE(mirror.canReply(session), allowed);
        if (!allowed)
            QCOMPARE(mirror.unavailableReason(session), quietReason());
    }

    // Without its file the session's own date counts.
    void aVanishedFileFallsBackToTheSessionsDate() {
        MirrorFixture f;
        ArchiveSession session = f.claudeSession(claudeId, f.folder("app"), {"asks"}, 600);
        QFile::remove(session.file);
        SessionMirror& mirror = f.make();
        // The file was 600 s old before it was removed, so a remembered file date would allow the
        // reply. The refusal at 30 s shows that the session's date is used, with the same limit of
        // 90 s.
        session.updated = f.clock.now().addSecs(-30);
        QVERIFY(!mirror.canReply(session));
        session.updated = f.clock.now().addSecs(-90);
        QVERIFY(mirror.canReply(session));
    }

    void refusalsAndTheirReasons_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("folder");  // "app": an existing folder
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("reason");
        // Only the plain form of an id is accepted. QUuid also reads an id in braces, so parsing
        // it successfully would not be enough to refuse the third row.
        const QString badId = L("Diese Sitzungskennung kann nicht fortgesetzt werden.");
        const QString noFolder = L("Der ursprüngliche Projektordner ist nicht mehr verfügbar.");
        QTest::newRow("id with a path") << "../../etc/passwd" << "app" << true << badId;
        QTest::newRow("id like an option") << "--help" << "app" << true << badId;
        QTest::newRow("braced id") << "{" + claudeId + "}" << "app" << true << badId;
        // A relative path is refused with the same reason as a folder that is gone.
        QTest::newRow("relative folder") << claudeId << "work/app" << true << noFolder;
        QTest::newRow("folder gone") << claudeId << "/nonexistent/kelto-app" << true << noFolder;
        QTest::newRow("tool missing") << claudeId << "app" << false
                                      << L("Installiere die %@-Kommandozeile, um hier zu antworten.", "Claude-Code");
    }

    void refusalsAndTheirReasons() {
        QFETCH(QString, id);
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        QFETCH(QString, reason);
        MirrorFixture f;
        // Leaves Codex as the only installed tool, so a check for just some agent's tool would
        // wrongly let Claude pass.
        if (!installed)
            f.installed = {ArchiveAgent::Codex};
        // Starts from a session that could be answered and then spoils one property, so the reason
        // can come from that one alone.
        ArchiveSession session = f.claudeSession(claudeId, f.folder("app"), {"asks"}, 600);
        session.id = id;
        if (folder != "app")
            session.folder = folder;
        SessionMirror& mirror = f.make();
        QVERIFY(!mirror.canReply(session));
        QCOMPARE(mirror.unavailableReason(session), reason);
    }

    // A turn of the chat claims the project for its agent, whichever way
    // the folder is written; the other agent is not held up.
    void aClaimedProjectRefuses() {
        MirrorFixture f;
        const QString folder = f.folder("app");
        // The second path to the project is a symbolic link, which a comparison of plain strings
        // would take for another folder.
        QVERIFY(QFile::link(folder, f.home.path("link")));
        const ArchiveSession claude = f.claudeSession(claudeId, folder, {"asks"}, 600);
        ArchiveSession codex = claude;
        codex.agent = ArchiveAgent::Codex;
        SessionMirror& mirror = f.make();
        // Claimed through the link and with a trailing slash, but released below through the real
        // folder. Both spellings have to lead to the same claim.
        QVERIFY(f.projectTurns.begin("claude", f.home.path("link") + "/"));
        QVERIFY(!mirror.canReply(claude));
        QCOMPARE(mirror.unavailableReason(claude), L("Im Projekt läuft bereits eine Antwort in Kelto."));
        QVERIFY(mirror.canReply(codex));
        f.projectTurns.end("claude", folder);
        QVERIFY(mirror.canReply(claude));
    }

    void repliesThatDoNothing() {
        MirrorFixture f;
        const ArchiveSession session = openQuietSession(f);
        SessionMirror& mirror = *f.mirror;
        // Nothing but white space is left empty by trimming and starts no reply.
        mirror.reply(" \n\t ");
        QVERIFY(!mirror.isSending());
        // A claim held by someone else stops the reply before it starts. It is released again
        // below, so that the last attempt fails for want of a selected session and not because of
        // the claim.
        QVERIFY(f.projectTurns.begin("claude", session.folder));
        mirror.reply("hello");
        QVERIFY(!mirror.isSending());
        f.projectTurns.end("claude", session.folder);
        mirror.back();
        mirror.reply("hello");
        QVERIFY(!mirror.isSending());
        // Runs whatever might have been queued before the list of sent replies is checked; looking
        // at it earlier would prove nothing.
        f.settle();
        QVERIFY(f.sentReplies().isEmpty());
    }

    // Every refusal after the start puts the text back under the draft key
    // noted at the start, shows its problem, sends nothing and releases the
    // project.
    void refusedReplies_data() {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("problem");
        QTest::newRow("account changed during the check")
            << "account" << L("Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.");
        QTest::newRow("not signed in") << "signedOut"
                                       << L("Anmeldung geändert oder nicht bereit — bitte den Anbieter prüfen.");
        QTest::newRow("the file was written during the check")
            << "written" << L("Der Chat wurde inzwischen woanders geändert. Bitte neu öffnen.");
        QTest::newRow("the agent failed") << "failed" << "Claude Code ist ausgestiegen (3)";
    }

    void refusedReplies() {
        QFETCH(QString, refusal);
        QFETCH(QString, problem);
        MirrorFixture f;
        f.setFingerprint(ArchiveAgent::Claude, "A");
        const ArchiveSession session = openQuietSession(f);
        SessionMirror& mirror = *f.mirror;
        f.verified.clear();
        // Runs during the account check, after the reply has started. It either changes the
        // account from A to B or makes the file look written 1 s ago, so the conditions that held
        // at the start no longer do.
        f.duringVerify = [&](ArchiveAgent) {
            if (refusal == "account")
                f.setFingerprint(ArchiveAgent::Claude, "B");
            if (refusal == "written")
                f.age(session.file, 1);
        };
        f.usable = refusal != "signedOut";
        // Set for every row but reached only by "failed"; the other refusals come before the
        // sending, which the count of sent replies confirms.
        f.send = [](const ArchiveSession&, const QString&) {
            return Outcome::failure("Claude Code ist ausgestiegen (3)");
        };
        const int readsBefore = f.readCount();

        mirror.reply("  please go on \n");
        QVERIFY(mirror.isSending());
        QCOMPARE(mirror.sendingSession(), session.workspaceId());
        // The trimmed text appears in the transcript at once, before the agent has seen it.
        QCOMPARE(test::messageTexts(mirror.messages()).constLast(), "please go on");
        QVERIFY(!mirror.canReply(session));  // the project is claimed
        // The view empties the draft after the call; the refusal comes later.
        mirror.setDraft(session, QString());
        f.settle();

        QVERIFY(!mirror.isSending());
        QCOMPARE(mirror.problem(), problem);
        // Looks the key up directly. After the change to B, mirror.draft would search under B and
        // miss the text, which belongs to the account the reply began with.
        QCOMPARE(mirror.drafts().value("claude:" + claudeId + ":A"), "please go on");
        QCOMPARE(f.sentReplies().size(), refusal == "failed" ? 1 : 0);
        QCOMPARE(f.readCount(), readsBefore);  // no reload
        // The claim must be given up after a refusal too, or the project would stay closed to
        // further replies.
        QVERIFY(!f.projectTurns.isRunning("claude", session.folder));
    }

    // Left for the list while the reply runs: no problem is shown, but the
    // draft comes back.
    void aFailureAfterLeavingTheSessionOnlyRestoresTheDraft() {
        MirrorFixture f;
        const ArchiveSession session = openQuietSession(f);
        SessionMirror& mirror = *f.mirror;
        f.send = [](const ArchiveSession&, const QString&) { return Outcome::failure("broken"); };
        mirror.reply("again");
        // The reply is still waiting at this point, so its failure arrives when no session is
        // selected any more.
        mirror.back();
        f.settle();
        QCOMPARE(mirror.problem(), QString());
        QCOMPARE(mirror.draft(session), "again");
        QVERIFY(!mirror.isSending());
    }

    // The transcript is read again from the file the agent wrote; the
    // mirror's own change does not start the quiet time, the next foreign
    // one does.
    void aSuccessfulReplyRereadsTheSession() {
        MirrorFixture f;
        const ArchiveSession session = openQuietSession(f);
        SessionMirror& mirror = *f.mirror;
        // Plays the agent: appends the question and an answer to the transcript and reports the
        // same session id. Dating the file 2 s back puts it well within the quiet time.
        f.send = [&f, session](const ArchiveSession&, const QString& text) {
            QFile file(session.file);
            file.open(QIODevice::Append);
            file.write(test::claudeLine("user", text) + test::claudeLine("assistant", "done"));
            file.close();
            f.age(session.file, 2);
            return Outcome::success(session.id);
        };
        const int readsBefore = f.readCount();
        mirror.reply("go on");
        // Empties the draft as the view does after sending; unlike a failure, a success must not
        // put the text back.
        mirror.setDraft(session, QString());
        f.settle();
        QCOMPARE(f.sentReplies().size(), 1);
        QCOMPARE(f.sentReplies().constFirst().second, "go on");
        QCOMPARE(test::messageTexts(mirror.messages()), (QStringList{"asks", "answers", "go on", "done"}));
        QCOMPARE(mirror.problem(), QString());
        QCOMPARE(mirror.draft(session), QString());
        // A success reloads the list exactly once, whereas a refused reply does not reload it.
        QCOMPARE(f.readCount(), readsBefore + 1);
        // The file is 2 s old and would normally be refused. It passes because this is the change
        // the mirror's own reply made.
        QVERIFY(mirror.canReply(session));
        // A date other than the one left by the reply means that somebody else has written, so the
        // usual 90 s apply again.
        f.age(session.file, 1);
        QVERIFY(!mirror.canReply(session));
    }

    // Claude Code may continue in a new session written beside the old one.
    void aContinuedClaudeSessionIsOpened_data() {
        QTest::addColumn<bool>("newFileWritten");
        QTest::newRow("new file") << true;
        QTest::newRow("new file unreadable") << false;
    }

    void aContinuedClaudeSessionIsOpened() {
        QFETCH(bool, newFileWritten);
        MirrorFixture f;
        const ArchiveSession session = openQuietSession(f);
        SessionMirror& mirror = *f.mirror;
        // The agent reports a different session id. In the first row there is a transcript for it
        // in the same project; in the second the id leads to no file.
        f.send = [&f, session, newFileWritten](const ArchiveSession&, const QString&) {
            if (newFileWritten)
                f.claudeSession(otherClaudeId, session.folder, {"asks", "answers", "go on", "continued"}, 1);
            return Outcome::success(otherClaudeId);
        };
        mirror.reply("go on");
        f.settle();
        QVERIFY(mirror.selected());
        // Without a readable new file the old session stays selected instead of leaving the user
        // with an empty one.
        QCOMPARE(mirror.selected()->id, newFileWritten ? otherClaudeId : claudeId);
        // In the second row the last message is "answers" again: the text shown on sending is
        // gone, since the old file does not contain it.
        QCOMPARE(test::messageTexts(mirror.messages()).constLast(), newFileWritten ? "continued" : "answers");
        // The new file is 1 s old, but it comes from the mirror's own reply, so the conversation
        // can go on without waiting.
        if (newFileWritten)
            QVERIFY(mirror.canReply(*mirror.selected()));
    }
};

KELTO_TEST(SessionReplyTest)
#include "SessionReplyTest.moc"
