/*
 * Checks how CodexArchive finds sessions below .codex/sessions, reads id, folder, title and origin
 * from the start of each file, and takes names from session_index.jsonl. The helpers build the
 * JSON lines and write session files with a fixed modification date, because that date decides
 * both the order of the list and whether a remembered head is used again. Each test has its own
 * home, memo and root, so nothing remembered passes from one to the next. The table rows go
 * through the full listing, while some tests call session directly to choose date, names and memo
 * themselves.
 */
#include "core/Localization.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/CodexArchive.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

namespace {

const QDateTime codexBase = QDateTime::fromSecsSinceEpoch(1772359200, Qt::UTC);  // 2026-03-01T10:00:00Z

// QJsonObject writes its keys sorted, so payload precedes type in these lines, whatever the order
// in the initialiser. The line break at the end lets lines be joined with +.
QByteArray codexJson(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray metaLine(const QString& id, const QString& folder = QStringLiteral("/home/me/work"),
                    const QString& originator = QStringLiteral("codex_cli_rs")) {
    return codexJson({{"type", "session_meta"},
                 {"payload", QJsonObject{{"id", id}, {"cwd", folder}, {"originator", originator}}}});
}

QByteArray codexUserLine(const QStringList& parts) {
    QJsonArray content;
    for (const QString& part : parts)
        content.append(QJsonObject{{"type", "input_text"}, {"text", part}});
    return codexJson({{"type", "response_item"},
                 {"payload", QJsonObject{{"type", "message"}, {"role", "user"}, {"content", content}}}});
}

// The date is set after the content, because writing would move it again, and setFileTime needs an
// open file. A failure ends the run through qFatal, as the tests for order and memo mean nothing
// with an arbitrary date.
QString writeCodexSession(const TestHome& home, const QString& relative, const QByteArray& content,
                     const QDateTime& modified) {
    const QString path = QStringLiteral(".codex/sessions/") + relative;
    home.writeFile(path, content);
    QFile file(home.path(path));
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
        qFatal("cannot date %s", qPrintable(path));
    return home.path(path);
}

QStringList codexIds(const QList<ArchiveSession>& sessions) {
    QStringList result;
    for (const ArchiveSession& session : sessions)
        result.append(session.id);
    return result;
}

}  // namespace

class CodexArchiveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Dates fall by ten seconds per file, so the expected order is the order of writing with the
    // rejected files left out: the upper-case extension, the session in /tmp, the empty file and
    // the record without a folder. A leading dot in the file name does not exclude a file, and
    // depth does not matter. The id comes from the record, not from the file name, as recorded-id
    // shows.
    void listsSessionsAtAnyDepthNewestFirst() {
        TestHome home;
        CodexArchive::Memo memo;
        ArchiveRoot root(CodexArchive::folderBelowHome);
        writeCodexSession(home, "2026/03/01/rollout-a.jsonl", metaLine("a"), codexBase);
        writeCodexSession(home, "2026/03/01/rollout-upper.JSONL", metaLine("upper"), codexBase.addSecs(-10));
        writeCodexSession(home, "top.jsonl", metaLine("top"), codexBase.addSecs(-20));
        writeCodexSession(home, "2026/03/01/temporary.jsonl", metaLine("tmp", "/tmp/x"), codexBase.addSecs(-30));
        writeCodexSession(home, "2026/02/28/.hidden.jsonl", metaLine("hidden"), codexBase.addSecs(-40));
        writeCodexSession(home, "2026/02/28/empty.jsonl", "", codexBase.addSecs(-50));
        writeCodexSession(home, "2026/02/28/noFolder.jsonl",
                     codexJson({{"type", "session_meta"}, {"payload", QJsonObject{{"id", "noFolder"}}}}),
                     codexBase.addSecs(-60));
        writeCodexSession(home, "a/b/c/d/e/named-otherwise.jsonl", metaLine("recorded-id"), codexBase.addSecs(-70));

        QCOMPARE(codexIds(CodexArchive::sessions(10, home.sessionFiles(), root, memo)),
                 QStringList({"a", "top", "hidden", "recorded-id"}));
        // The limit counts usable sessions, not files: to reach three, the listing has to pass
        // over upper and tmp on its way to hidden.
        QCOMPARE(codexIds(CodexArchive::sessions(3, home.sessionFiles(), root, memo)),
                 QStringList({"a", "top", "hidden"}));
        QVERIFY(CodexArchive::sessions(0, home.sessionFiles(), root, memo).isEmpty());
    }

    void readsTheSessionRecord() {
        TestHome home;
        CodexArchive::Memo memo;
        ArchiveRoot root(CodexArchive::folderBelowHome);
        const QString path = writeCodexSession(home, "s.jsonl", metaLine("id-1", "/w", "Codex Desktop") +
                                                               codexUserLine({"Fix it"}), codexBase);
        const std::optional<ArchiveSession> session = CodexArchive::session(path, codexBase, {}, memo);
        QVERIFY(session);
        // The extra parentheses keep the macro from splitting the braces at their commas. The
        // final true is fromApp, which follows from "Codex Desktop" as originator.
        QCOMPARE(*session, (ArchiveSession{ArchiveAgent::Codex, "id-1", path, "/w", "Fix it", codexBase, true}));
        QCOMPARE(session->workspaceId(), QStringLiteral("codex:id-1"));
    }

    void sessionRecords_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fromApp");
        const QByteArray meta = metaLine("s1");
        const QString untitled = L("Ohne Titel");

        QTest::newRow("index name") << meta + codexUserLine({"request"}) << "{\"id\":\"s1\",\"thread_name\":\"Named\"}"
                                    << "Named" << false;
        QTest::newRow("later index line wins") << meta
                                               << "{\"id\":\"s1\",\"thread_name\":\"A\"}"
                                                  "\n"
                                                  "{\"id\":\"s1\",\"thread_name\":\"B\"}"
                                               << "B" << false;
        // An empty name does not erase an earlier one, so A stays, and the line that is not JSON
        // is skipped without spoiling the rest of the index.
        QTest::newRow("empty index name ignored") << meta + codexUserLine({"request"})
                                                  << "{\"id\":\"s1\",\"thread_name\":\"A\"}"
                                                     "\n"
                                                     "{\"id\":\"s1\",\"thread_name\":\"\"}"
                                                     "\nnot json\n"
                                                  << "A" << false;
        QTest::newRow("index name of another session")
            << meta + codexUserLine({"request"}) << "{\"id\":\"s2\",\"thread_name\":\"Other\"}"
            << "request" << false;
        QTest::newRow("long request cut to 80") << meta + codexUserLine({QString(200, u'r')}) << "" << QString(80, u'r')
                                                << false;
        // Parts starting with < or # are not taken as the request. Of the plain parts left, the
        // last one wins over "first" and is trimmed to "second".
        QTest::newRow("context parts skipped, last plain part")
            << meta + codexUserLine({"<environment_context>", "# AGENTS.md", "first", " second \n"}) << "" << "second"
            << false;
        // A message made up of such parts does not end the search; the title comes from the next
        // user message.
        QTest::newRow("only context parts, next message")
            << meta + codexUserLine({"<user_instructions>", "#x"}) + codexUserLine({"later"}) << "" << "later" << false;
        QTest::newRow("no request") << meta << "" << untitled << false;
        QTest::newRow("assistant is no request")
            << meta + codexJson({{"type", "response_item"},
                            {"payload", QJsonObject{{"type", "message"}, {"role", "assistant"},
                                                    {"content", QJsonArray{QJsonObject{{"text", "hi"}}}}}}})
            << "" << untitled << false;
        QTest::newRow("desktop in any case") << metaLine("s1", "/home/me/work", "codex_DeskTop_app") << ""
                                             << untitled << true;
        QTest::newRow("originator missing")
            << codexJson({{"type", "session_meta"}, {"payload", QJsonObject{{"id", "s1"}, {"cwd", "/home/me/work"}}}})
            << "" << untitled << false;
        // Id, folder and origin come from the second record: s0 with its desktop originator would
        // give fromApp true, but s1 is expected with false.
        QTest::newRow("later session record counts")
            << metaLine("s0", "/elsewhere", "desktop") + meta << "" << untitled << false;
    }

    void sessionRecords() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, index);
        TestHome home;
        CodexArchive::Memo memo;
        ArchiveRoot root(CodexArchive::folderBelowHome);
        writeCodexSession(home, "s.jsonl", lines, codexBase);
        home.writeFile(".codex/session_index.jsonl", index.toUtf8());
        const QList<ArchiveSession> sessions = CodexArchive::sessions(5, home.sessionFiles(), root, memo);
        // A failed QCOMPARE returns from the function, so sessions[0] is not reached with an empty
        // list. The id and folder below hold for the whole table, so a new row has to end up with
        // s1 and /home/me/work.
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions[0].id, QStringLiteral("s1"));
        QCOMPARE(sessions[0].folder, QStringLiteral("/home/me/work"));
        QTEST(sessions[0].title, "title");
        QTEST(sessions[0].fromApp, "fromApp");
    }

    void headReadOncePerDateWhileNamesStayCurrent() {
        TestHome home;
        CodexArchive::Memo memo;
        ArchiveRoot root(CodexArchive::folderBelowHome);
        const QString path = writeCodexSession(home, "s.jsonl", metaLine("s1") + codexUserLine({"old"}), codexBase);
        QCOMPARE(CodexArchive::sessions(1, home.sessionFiles(), root, memo).value(0).title, QStringLiteral("old"));

        // The content changes but the date does not, so the memo still answers with the old title.
        // A change that leaves the modification date alone therefore goes unnoticed.
        writeCodexSession(home, "s.jsonl", metaLine("s1") + codexUserLine({"new"}), codexBase);
        QCOMPARE(CodexArchive::sessions(1, home.sessionFiles(), root, memo).value(0).title, QStringLiteral("old"));
        // A name given in the index meanwhile shows at once.
        home.writeFile(".codex/session_index.jsonl", "{\"id\":\"s1\",\"thread_name\":\"Named\"}");
        QCOMPARE(CodexArchive::sessions(1, home.sessionFiles(), root, memo).value(0).title, QStringLiteral("Named"));
        // The date passed in decides, not the one on disk: one second more makes the remembered
        // head stale and the file is read again. The empty set of names lets the request show
        // instead of "Named".
        QCOMPARE(CodexArchive::session(path, codexBase.addSecs(1), {}, memo)->title, QStringLiteral("new"));
        // What is remembered belongs to its memo: another one reads anew.
        CodexArchive::Memo other;
        QCOMPARE(CodexArchive::session(path, codexBase, {}, other)->title, QStringLiteral("new"));
    }

    void headIsTheFirst400000Bytes() {
        TestHome home;
        CodexArchive::Memo memo;
        ArchiveRoot root(CodexArchive::folderBelowHome);
        const QByteArray padding = "{\"type\":\"event_msg\",\"payload\":{\"type\":\"x\",\"d\":\"";
        // The 4 is the length of the closing quote, two braces and line break, so filler is
        // exactly 400000 bytes and the session record starts with the first byte beyond the head.
        // Without a record in the head there is no session.
        const QByteArray filler = padding + QByteArray(400000 - padding.size() - 4, 'x') + "\"}}\n";
        const QString late = writeCodexSession(home, "late.jsonl", filler + metaLine("s1"), codexBase);
        QCOMPARE(CodexArchive::session(late, codexBase, {}, memo), std::nullopt);
    }

    void rootOverride() {
        TestHome home;
        CodexArchive::Memo memo;
        ArchiveRoot root(CodexArchive::folderBelowHome);
        writeCodexSession(home, "s.jsonl", metaLine("home"), codexBase);
        home.writeFile("other/sessions/s.jsonl", metaLine("other"));
        home.writeFile("other/session_index.jsonl", "{\"id\":\"other\",\"thread_name\":\"From override\"}");
        // The override stands in for the .codex folder itself, so sessions and session_index.jsonl
        // lie directly below it. It replaces the folder in the home rather than adding to it:
        // "home" is not found until the override is taken back.
        root.setOverride(home.path("other"));
        const QList<ArchiveSession> found = CodexArchive::sessions(5, home.sessionFiles(), root, memo);
        root.setOverride(std::nullopt);
        QCOMPARE(codexIds(found), QStringList{"other"});
        QCOMPARE(found[0].title, QStringLiteral("From override"));
        QCOMPARE(codexIds(CodexArchive::sessions(5, home.sessionFiles(), root, memo)), QStringList{"home"});
    }

    void threadNamesKeepTextAsWritten() {
        TestHome home;
        CodexArchive::Memo memo;
        ArchiveRoot root(CodexArchive::folderBelowHome);
        // A missing index gives no names and is not remembered as such: the same memo finds the
        // file written next.
        QVERIFY(CodexArchive::threadNames(root, memo).isEmpty());
        // Unlike requests, names are not trimmed. The JSON escape becomes its character, and the
        // byte FF, which is not valid UTF-8, becomes U+FFFD without costing the line. A number as
        // id and an array instead of an object are skipped.
        home.writeFile(
            ".codex/session_index.jsonl",
            "{\"id\":\"a\",\"thread_name\":\"  spaced \\u00e9 \"}\n{\"id\":\"b\",\"thread_name\":\"bad \xFF\"}\n"
            "{\"id\":3,\"thread_name\":\"n\"}\n[\"c\"]\n");
        const QHash<QString, QString> names = CodexArchive::threadNames(root, memo);
        QCOMPARE(names, (QHash<QString, QString>{{"a", "  spaced \u00e9 "}, {"b", "bad \uFFFD"}}));
    }
};

KELTO_TEST(CodexArchiveTest)
#include "CodexArchiveTest.moc"
