/*
 * Checks how session files of Claude Code are found, read and remembered, using real files below a
 * temporary home. The helpers write lines of JSON and give each file a fixed modification date,
 * since both the listing order and the memo depend on it. A listing goes from the files through
 * the memo to the reading of single files: the folder and the first request come from the head,
 * custom titles from the end. The last tests cover the two pieces beneath that, the bounded
 * reading of a file's head or end and the decision which folders count as temporary. Tests that
 * change environment variables have to see that they are put back, because the whole process
 * shares them.
 */
#include "core/AppPaths.h"
#include "core/Localization.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/ClaudeCodeArchiveTail.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

namespace {

// A fixed date from which the others are counted, so the order of files does not depend on when
// the tests run.
const QDateTime base = QDateTime::fromSecsSinceEpoch(1772359200, Qt::UTC);  // 2026-03-01T10:00:00Z

// Session files hold one object per line. The compact form has no line breaks of its own, so the
// one added here is the only one.
QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Supplies the working folder, without which a file gives no session.
QByteArray cwdLine(const QString& folder) {
    return json({{"type", "system"}, {"cwd", folder}});
}

// The content is a plain string here; the rows with content arrays write their JSON by hand.
QByteArray userLine(const QString& text) {
    return json({{"type", "user"}, {"message", QJsonObject{{"role", "user"}, {"content", text}}}});
}

QByteArray customTitleLine(const QString& title) {
    return json({{"type", "custom-title"}, {"customTitle", title}});
}

// A session file below ~/.claude/projects, last changed at `modified`.
QString writeSession(const TestHome& home, const QString& relative, const QByteArray& content,
                     const QDateTime& modified) {
    const QString path = QStringLiteral(".claude/projects/") + relative;
    home.writeFile(path, content);
    // The date is set last, because writing the content would change it again. setFileTime() needs
    // an open file, and ReadWrite opens it without truncating what was just written.
    QFile file(home.path(path));
    // QVERIFY cannot be used in a function that returns a value, so a failure ends the run here
    // instead of letting tests go on with a wrong date.
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
        qFatal("cannot date %s", qPrintable(path));
    return home.path(path);
}

QStringList ids(const QList<ArchiveSession>& sessions) {
    QStringList result;
    for (const ArchiveSession& session : sessions)
        result.append(session.id);
    return result;
}

// The frame takes 30 bytes, 27 before the data and 3 after it, so `bytes` must be at least 30 for
// the length to hold. filler(4000) carries 3970 times "x".
QByteArray filler(qsizetype bytes) {
    // One line of another kind, `bytes` long with its line break.
    const QByteArray head = "{\"type\":\"progress\",\"data\":\"";
    const QByteArray tail = "\"}\n";
    return head + QByteArray(bytes - head.size() - tail.size(), 'x') + tail;
}

}  // namespace

class ClaudeCodeArchiveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Files are written from newest to oldest, ten seconds apart. Six of the ten give no session:
    // the empty one, the one ending in .JSONL, the one directly in the root, the one nested a
    // level too deep, the one without a folder and the one from a temporary folder. Hidden files
    // and hidden project folders do count.
    void listsProjectFilesNewestFirst() {
        TestHome home;
        ClaudeCodeArchive::Memo memo;
        ArchiveRoot root(ClaudeCodeArchive::folderBelowHome);
        const QByteArray work = cwdLine(QStringLiteral("/home/me/work"));
        writeSession(home, "p1/newest.jsonl", work, base);
        writeSession(home, "p1/empty.jsonl", "", base.addSecs(-10));
        writeSession(home, "p1/upper.JSONL", work, base.addSecs(-20));
        writeSession(home, "direct.jsonl", work, base.addSecs(-30));
        writeSession(home, "p1/nested/deep.jsonl", work, base.addSecs(-40));
        writeSession(home, "p2/noFolder.jsonl", userLine("hallo"), base.addSecs(-50));
        writeSession(home, "p2/temporary.jsonl", cwdLine(QStringLiteral("/tmp/scratch")), base.addSecs(-60));
        writeSession(home, "p2/.hidden.jsonl", work, base.addSecs(-70));
        writeSession(home, ".hiddenProject/inHidden.jsonl", work, base.addSecs(-80));
        writeSession(home, "p2/oldest.jsonl", work, base.addSecs(-90));

        QCOMPARE(ids(ClaudeCodeArchive::sessions(10, home.sessionFiles(), root, memo)),
                 QStringList({"newest", ".hidden", "inHidden", "oldest"}));
        // Skipped files do not count against the limit.
        QCOMPARE(ids(ClaudeCodeArchive::sessions(2, home.sessionFiles(), root, memo)),
                 QStringList({"newest", ".hidden"}));
        QVERIFY(ClaudeCodeArchive::sessions(0, home.sessionFiles(), root, memo).isEmpty());
    }

    // When more files give no session than were asked for at first, the
    // listing asks for more until it has its sessions or the files run out.
    void looksPastManyFilesWithoutSessions() {
        TestHome home;
        ClaudeCodeArchive::Memo memo;
        ArchiveRoot root(ClaudeCodeArchive::folderBelowHome);
        for (int i = 0; i < 30; ++i)
            writeSession(home, QStringLiteral("p/skipped%1.jsonl").arg(i), userLine(QStringLiteral("x")), base.addSecs(-i));
        // Older than the thirty files without a folder, so a search that stopped after the first
        // few would return nothing. Asking for five makes the files run out instead, and the one
        // session found is returned.
        writeSession(home, "p/kept.jsonl", cwdLine(QStringLiteral("/home/me/work")), base.addSecs(-100));
        QCOMPARE(ids(ClaudeCodeArchive::sessions(1, home.sessionFiles(), root, memo)), QStringList({"kept"}));
        QCOMPARE(ids(ClaudeCodeArchive::sessions(5, home.sessionFiles(), root, memo)), QStringList({"kept"}));
    }

    void readsTheSessionRecord() {
        TestHome home;
        const QString path = writeSession(home, "-home-me-work/abc-123.jsonl",
                                          cwdLine("/home/me/work") + userLine("Fix the build"), base);
        const std::optional<ArchiveSession> session = ClaudeCodeArchive::readSession(path, base);
        QVERIFY(session);
        // The id is the file name without its ending. The folder comes from the "cwd" line and not
        // from the name of the project directory, and the title is the first request.
        QCOMPARE(*session, (ArchiveSession{ArchiveAgent::Claude, "abc-123", path, "/home/me/work", "Fix the build",
                                           base, false}));
        QCOMPARE(session->workspaceId(), QStringLiteral("claude:abc-123"));
    }

    void rootOverrideReplacesTheHomeFolder() {
        TestHome home;
        ClaudeCodeArchive::Memo memo;
        ArchiveRoot root(ClaudeCodeArchive::folderBelowHome);
        writeSession(home, "p/inHome.jsonl", cwdLine("/w"), base);
        home.writeFile("elsewhere/p/inOverride.jsonl", cwdLine("/w"));
        // The override takes the place of the whole projects folder, so the project "p" lies
        // directly below it with no .claude/projects in between.
        root.setOverride(home.path("elsewhere"));
        const QStringList found = ids(ClaudeCodeArchive::sessions(5, home.sessionFiles(), root, memo));
        root.setOverride(std::nullopt);
        QCOMPARE(found, QStringList{"inOverride"});
        // The memo is the one used under the override, yet what it remembered from there must not
        // turn up once the override is gone.
        QCOMPARE(ids(ClaudeCodeArchive::sessions(5, home.sessionFiles(), root, memo)), QStringList{"inHome"});
    }

    void titleAndEntryPoint_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fromApp");
        const QByteArray work = cwdLine("/w");
        const QString untitled = L("Ohne Titel");

        QTest::newRow("first request trimmed") << work + userLine("  Fix the build\n") << "Fix the build" << false;
        // A request of 200 characters keeps its first 80, with no mark for the cut.
        QTest::newRow("long request cut to 80 characters")
            << work + userLine(QString(200, u'a')) << QString(80, u'a') << false;
        QTest::newRow("line breaks inside kept") << work + userLine("one\ntwo") << "one\ntwo" << false;
        // The first user line is passed over for its isMeta flag, the second because its text
        // begins with "<". The third is the first real request.
        QTest::newRow("meta and markup lines passed over")
            << work + json({{"type", "user"}, {"isMeta", true}, {"message", QJsonObject{{"content", "meta"}}}}) +
                   userLine("<command-name>/clear</command-name>") + userLine("real")
            << "real" << false;
        // The text is still recognized as markup behind leading blanks, so trimming has to come
        // before the look at its first character.
        QTest::newRow("only meta and markup") << work + userLine("  <local-command>") << untitled << false;
        // "a" and "b " are joined with a line break and then trimmed, which gives "a\nb". The
        // tool_result block has a text too, but its type rules it out.
        QTest::newRow("text blocks joined, other blocks skipped")
            << work +
                   "{\"type\":\"user\",\"message\":{\"content\":[{\"type\":\"text\",\"text\":\"a\"},{\"type\":"
                   "\"image\"},"
                   "{\"type\":\"tool_result\",\"text\":\"no\"},{\"type\":\"text\",\"text\":\"b \"}]}}"
                   "\n"
            << "a\nb" << false;
        // One bare string among the blocks voids the whole message, including the valid block "a"
        // before it, and the next user line supplies the title.
        QTest::newRow("content array with a text element gives nothing")
            << work +
                   "{\"type\":\"user\",\"message\":{\"content\":[{\"type\":\"text\",\"text\":\"a\"},\"b\"]}}"
                   "\n" +
                   userLine("c")
            << "c" << false;
        QTest::newRow("assistant text is no request")
            << work + "{\"type\":\"assistant\",\"message\":{\"content\":\"answer\"}}" "\n" << untitled << false;
        // A custom title beats the request, and among several the last one in the file counts.
        QTest::newRow("later custom title wins")
            << work + userLine("request") + customTitleLine("first") + customTitleLine("second") << "second"
            << false;
        // An empty custom title neither replaces an earlier one nor, in the next row, the request.
        QTest::newRow("empty custom title passed over")
            << work + customTitleLine("kept") + customTitleLine("") << "kept" << false;
        QTest::newRow("only empty custom title") << work + userLine("request") + customTitleLine("") << "request"
                                                 << false;
        // The row expects the custom title "x" rather than "request", with blanks after the colons
        // in its JSON.
        QTest::newRow("custom title written with blanks is not looked at")
            << work + userLine("request") + "{\"type\": \"custom-title\", \"customTitle\": \"x\"}" "\n" << "x" << false;
        QTest::newRow("desktop entry point")
            << json({{"cwd", "/w"}, {"entrypoint", "claude-desktop"}}) + userLine("r") << "r" << true;
        // The first line already names an entry point, "cli", so the later "claude-desktop" does
        // not make this a session from the app. There is no request either, hence the untitled
        // name.
        QTest::newRow("first entry point counts")
            << json({{"entrypoint", "cli"}}) + json({{"cwd", "/w"}, {"entrypoint", "claude-desktop"}})
            << untitled << false;
        // Text that is no JSON, an array, an object broken off and a "cwd" that is a number are
        // each skipped without ending the search. The folder may also come after the request.
        QTest::newRow("folder from a later line, broken lines skipped")
            << QByteArray("not json\n[1,2]\n{\"cwd\":\n") + json({{"cwd", 5}}) + userLine("r") + work << "r"
            << false;
    }

    void titleAndEntryPoint() {
        QFETCH(QByteArray, lines);
        TestHome home;
        const QString path = writeSession(home, "p/s.jsonl", lines, base);
        const std::optional<ArchiveSession> session = ClaudeCodeArchive::readSession(path, base);
        QVERIFY(session);
        QCOMPARE(session->folder, QStringLiteral("/w"));
        QTEST(session->title, "title");
        QTEST(session->fromApp, "fromApp");
    }

    void readsOnlyTheEdgesOfLargeFiles() {
        TestHome home;
        // The folder lies beyond the head: no session.
        const QString late = writeSession(home, "p/late.jsonl", filler(96000) + cwdLine("/w"), base);
        // The end of the file does contain the folder line, but the folder is looked for in the
        // head alone.
        QCOMPARE(ClaudeCodeArchive::readSession(late, base), std::nullopt);
        // A custom title before the last 96,000 bytes is not seen; the tail
        // begins inside the first filler line, whose fragment is skipped.
        const QString titled = writeSession(
            home, "p/titled.jsonl", cwdLine("/w") + customTitleLine("hidden") + filler(4000) + filler(96000), base);
        // The folder in the first line is found, while the custom title right behind it has
        // 100,000 bytes after it and lies too far from the end. There is no request to fall back
        // on.
        QCOMPARE(ClaudeCodeArchive::readSession(titled, base)->title, L("Ohne Titel"));
    }

    void rememberedPerFileAndDate() {
        TestHome home;
        ClaudeCodeArchive::Memo memo;
        ArchiveRoot root(ClaudeCodeArchive::folderBelowHome);
        const QString path = writeSession(home, "p/s.jsonl", cwdLine("/w") + userLine("old"), base);
        QCOMPARE(ClaudeCodeArchive::session(path, base, memo)->title, QStringLiteral("old"));

        // New content under the old date: nothing but the date could tell the memo that the file
        // has changed.
        writeSession(home, "p/s.jsonl", cwdLine("/w") + userLine("new"), base);
        QCOMPARE(ClaudeCodeArchive::session(path, base, memo)->title, QStringLiteral("old"));
        // The listing goes through the same memo and finds the file dated `base` again, so it
        // gives the remembered title as well.
        QCOMPARE(ClaudeCodeArchive::sessions(1, home.sessionFiles(), root, memo).value(0).title, QStringLiteral("old"));
        // The date passed in decides, not the one on disk, which is still `base`. A date not
        // remembered for this path leads to a new read.
        QCOMPARE(ClaudeCodeArchive::session(path, base.addSecs(1), memo)->title, QStringLiteral("new"));

        // An absent result is remembered as well.
        const QString none = writeSession(home, "p/none.jsonl", userLine("no folder"), base);
        QCOMPARE(ClaudeCodeArchive::session(none, base, memo), std::nullopt);
        writeSession(home, "p/none.jsonl", cwdLine("/w"), base);
        // The file has a folder by now, but under the same date the remembered absence still
        // holds. Without it, files that give no session would be read again for every listing.
        QCOMPARE(ClaudeCodeArchive::session(none, base, memo), std::nullopt);
        QVERIFY(ClaudeCodeArchive::session(none, base.addSecs(1), memo));

        // What is remembered belongs to its memo: another one reads anew.
        ClaudeCodeArchive::Memo other;
        QCOMPARE(ClaudeCodeArchive::session(path, base, other)->title, QStringLiteral("new"));
    }

    void missingFilesGiveNothing() {
        TestHome home;
        ClaudeCodeArchive::Memo memo;
        ArchiveRoot root(ClaudeCodeArchive::folderBelowHome);
        QCOMPARE(ClaudeCodeArchive::readSession(home.path("gone.jsonl"), base), std::nullopt);
        // Nothing was written to this home, so even the projects folder is missing; that has to
        // mean an empty list and no error.
        QVERIFY(ClaudeCodeArchive::sessions(5, home.sessionFiles(), root, memo).isEmpty());
        ArchiveSession gone;
        gone.file = home.path("gone.jsonl");
        QVERIFY(ClaudeCodeArchive::transcript(gone, 10).isEmpty());
    }

    // The bound is an upper limit: a file of 10 bytes comes back whole for 10, 11 or 6,000,000
    // bytes. With 4 bytes the head gives "abcd" and the end "ghij".
    void chunkTakesTheHeadOrEndUpToTheBound_data() {
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");  // of the file "abcdefghij"
        QTest::newRow("head, file smaller") << false << qint64(11) << "abcdefghij";
        QTest::newRow("head, file at the bound") << false << qint64(10) << "abcdefghij";
        QTest::newRow("head, file larger") << false << qint64(4) << "abcd";
        QTest::newRow("end, file smaller") << true << qint64(6000000) << "abcdefghij";
        QTest::newRow("end, file at the bound") << true << qint64(10) << "abcdefghij";
        QTest::newRow("end, file larger") << true << qint64(4) << "ghij";
        QTest::newRow("nothing asked for") << true << qint64(0) << "";
    }
    void chunkTakesTheHeadOrEndUpToTheBound() {
        QFETCH(bool, fromEnd);
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        TestHome home;
        home.writeFile("f", "abcdefghij");
        QCOMPARE(QString::fromUtf8(ClaudeCodeArchiveTail::utf8(home.path("f"), fromEnd, bytes)), expected);
    }

    // The content is ten bytes long. Its literals are split because a hexadecimal escape takes
    // every hex digit after it, so "\xA9" followed directly by "cd" would be read as a single
    // escape.
    void chunkEdgesInsideCharacters() {
        TestHome home;
        // "é" is two bytes; the head cut and the tail start both split one.
        const QByteArray content = "ab\xC3\xA9" "cd\xC3\xA9" "ef";
        home.writeFile("f", content);
        // The first three bytes are "a", "b" and the first half of "é", which becomes one
        // replacement character. The last seven begin with the second half of the same "é" and
        // give the same at the front.
        QCOMPARE(ClaudeCodeArchiveTail::utf8(home.path("f"), false, 3), QStringLiteral("ab\uFFFD").toUtf8());
        QCOMPARE(ClaudeCodeArchiveTail::utf8(home.path("f"), true, 7), QStringLiteral("\uFFFDcd\u00E9ef").toUtf8());
        QCOMPARE(ClaudeCodeArchiveTail::utf8(home.path("f"), true, 100), content);

        // Invalid bytes inside a session line do not cost the line.
        const QString path = writeSession(home, "p/s.jsonl", cwdLine("/w") + userLine("x").replace("x", "\xFFx"), base);
        // The bad byte becomes a replacement character and the rest of the request survives as the
        // title.
        QCOMPARE(ClaudeCodeArchive::readSession(path, base)->title, QStringLiteral("\uFFFDx"));
    }

    // A folder counts only when it lies below /tmp or /var/tmp. The comparison has to include the
    // slash: "/tmpfiles/x" begins with "/tmp" but is a different folder, and "/tmp" itself is not
    // below it.
    void temporaryFolders_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("tmp") << "/tmp/build" << true;
        QTest::newRow("var tmp") << "/var/tmp/x" << true;
        QTest::newRow("tmp itself") << "/tmp" << false;
        QTest::newRow("name beginning with tmp") << "/tmpfiles/x" << false;
        QTest::newRow("tmp deeper down") << "/home/me/tmp/x" << false;
        QTest::newRow("empty") << "" << false;
    }

    void temporaryFolders() {
        QFETCH(QString, folder);
        QTEST(ClaudeCodeArchive::isInTemporaryFolder(folder), "temporary");
    }

    // The program's own agent runs (login renewals) happen in its private
    // runtime folders, also when the runtime directory lies outside /tmp.
    void programRuntimeFoldersAreTemporary() {
        // Below /tmp the folder would count as temporary anyway and the test would prove nothing,
        // so it needs a place elsewhere.
        if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            QSKIP("needs a runtime directory outside /tmp");
        TestHome home;
        // Declared after the home, so it is removed before the home restores the environment.
        QTemporaryDir runtime(QStringLiteral("/dev/shm/kelto-test-XXXXXX"));
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));  // the home restores it
        const std::optional<QString> renewal = AppPaths::freshRuntimeFolder(QStringLiteral("claude-renewal"));
        QVERIFY(renewal);
        QVERIFY(renewal->startsWith(runtime.path() + u'/'));
        QVERIFY(ClaudeCodeArchive::isInTemporaryFolder(*renewal));
        // Only the program's own folder counts; another folder in the same runtime directory is an
        // ordinary one.
        QVERIFY(!ClaudeCodeArchive::isInTemporaryFolder(runtime.path() + QStringLiteral("/project")));
    }

    void processTemporaryFolder() {
        if (!QDir(QStringLiteral("/dev/shm")).exists())
            QSKIP("needs a temporary folder outside /tmp");
        // Kept as an optional to tell an unset variable from an empty one, since the first must be
        // unset again afterwards and not set to nothing.
        const std::optional<QByteArray> saved =
            qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        qputenv("TMPDIR", "/dev/shm");
        // The three results are stored and checked only after TMPDIR is restored. A failing
        // QVERIFY returns at once and would otherwise leave the changed variable to the tests that
        // follow.
        const bool inside = ClaudeCodeArchive::isInTemporaryFolder(QStringLiteral("/dev/shm/job"));
        // "/dev/shmem" shares its first letters with "/dev/shm" but does not lie below it.
        const bool besides = ClaudeCodeArchive::isInTemporaryFolder(QStringLiteral("/dev/shmem/job"));
        // A temporary folder that does not exist has no path: it matches nothing.
        qputenv("TMPDIR", "/nonexistent-kelto-folder");
        // An empty path taken as a prefix would match every absolute folder, and then no session
        // at all would be listed.
        const bool anywhere = ClaudeCodeArchive::isInTemporaryFolder(QStringLiteral("/home/me"));
        if (saved)
            qputenv("TMPDIR", *saved);
        else
            qunsetenv("TMPDIR");
        QVERIFY(inside);
        QVERIFY(!besides);
        QVERIFY(!anywhere);
    }
};

KELTO_TEST(ClaudeCodeArchiveTest)
#include "ClaudeCodeArchiveTest.moc"
