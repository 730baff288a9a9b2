/*
 * Feeds fixed inputs to the session rules and compares what comes back: which process counts as an
 * agent, how a start time becomes a runtime text, how a folder maps to a transcript directory, how
 * old the newest transcript is and how sessions sort. A slot ending in _data fills a table, and
 * QtTest runs the slot of the same name once for each of its rows. The transcript age test works
 * on files it writes below a TestHome and dates itself; the others need no files.
 */
#include "core/SessionFileIndex.h"
#include "model/sessions/AgentSessionRules.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

AgentSession sessionWith(qint32 id, double startedAt) {
    AgentSession session;
    session.id = id;
    session.startedAt = startedAt;
    return session;
}

// The file must be open for setFileTime to work, and ReadWrite opens it without truncating, so the
// content stays. A failed QVERIFY returns from this helper alone: the test is marked failed, but
// its remaining lines still run.
void setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace

// Which processes are agents, and how a session's readings are shown.
class AgentSessionRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recognisesAgents_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("agent");  // empty: no agent

        const QString native = "/home/me/.local/share/claude/versions/2.1.3";
        QTest::newRow("claude") << "claude" << "" << "Claude";
        QTest::newRow("codex") << "codex" << "/usr/bin/codex" << "Codex";
        // The name is compared with case, so a capital letter is enough to make it no agent.
        QTest::newRow("capital C") << "Claude" << "" << "";
        QTest::newRow("node") << "node" << "/usr/bin/node" << "";
        QTest::newRow("claude-code") << "claude-code" << "" << "";
        // Here the process name is a bare version number, so the program path has to identify the
        // agent. It must lie in .local/share/claude/versions below the home folder and end in that
        // same number; the next rows break one condition at a time.
        QTest::newRow("native version") << "2.1.3" << native << "Claude";
        QTest::newRow("version elsewhere") << "2.1.3" << "/opt/claude/2.1.3" << "";
        QTest::newRow("version, other file") << "2.1.3" << "/home/me/.local/share/claude/versions/2.1.4" << "";
        QTest::newRow("version, program unreadable") << "2.1.3" << "" << "";
        // The path fits the name in this row and the next two, so the form of the number decides:
        // exactly three groups, none of them empty.
        QTest::newRow("two groups") << "2.1" << "/home/me/.local/share/claude/versions/2.1" << "";
        QTest::newRow("four groups") << "2.1.3.4" << "/home/me/.local/share/claude/versions/2.1.3.4" << "";
        QTest::newRow("empty group") << "2..3" << "/home/me/.local/share/claude/versions/2..3" << "";
    }

    void recognisesAgents() {
        QFETCH(QString, name);
        QFETCH(QString, program);
        QFETCH(QString, agent);
        // The third argument is the home folder that native version paths are measured against,
        // which is why the rows use /home/me.
        const std::optional<QString> found = AgentSessionRules::agentName(name, program, "/home/me");
        QCOMPARE(found.value_or(QString()), agent);
    }

    void runtimeText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");

        // A negative runtime, as after a clock change, must not appear as a negative number; it
        // reads like a fresh start.
        QTest::newRow("started in the future") << qint64(-30) << "gerade";
        QTest::newRow("59 s") << qint64(59) << "gerade";
        QTest::newRow("60 s") << qint64(60) << "1 min";
        QTest::newRow("3599 s") << qint64(3599) << "59 min";
        QTest::newRow("3600 s") << qint64(3600) << "1:00 h";
        // 11159 seconds are 3 h, 5 min and 59 s. The seconds are cut off, not rounded, and the
        // minutes are padded to two digits.
        QTest::newRow("3 h 5 min") << qint64(3 * 3600 + 5 * 60 + 59) << "3:05 h";
        QTest::newRow("86399 s") << qint64(86399) << "23:59 h";
        QTest::newRow("86400 s") << qint64(86400) << "1 T";
        // From one day on the hours are dropped: 3 days and 2 hours read as 3 days.
        QTest::newRow("3 days") << qint64(3 * 86400 + 7200) << "3 T";
    }

    void runtimeText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        // A fixed present keeps the limits exact; the 60 s row starts at 1799999940.
        const qint64 now = 1800000000;
        QCOMPARE(AgentSessionRules::runtimeText(now - seconds, now), text);
    }

    void projectDirectoryName_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");

        // Slash, dot and underscore each become a hyphen, so the leading slash yields a leading
        // hyphen.
        QTest::newRow("dots, underscores") << "/Users/me/src/my.site_2" << "-Users-me-src-my-site-2";
        QTest::newRow("spaces") << "/home/me/My Project" << "-home-me-My-Project";
        QTest::newRow("letters beyond ASCII stay") << "/home/jö/straße" << "-home-jö-straße";
        // This letter takes two UTF-16 units in a QString. A rule that judged each unit alone
        // would see two surrogates instead of a letter and could replace them.
        QTest::newRow("letter outside the basic plane stays one")
            << QString::fromUtf8("/x/\U0001D49C") << QString::fromUtf8("-x-\U0001D49C");
    }

    void projectDirectoryName() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QCOMPARE(AgentSessionRules::projectDirectoryName(folder), name);
    }

    void transcriptAgeIsThatOfTheNewestTranscript() {
        test::TestHome home;
        const QString root = home.path(".claude/projects");
        const QDateTime now = QDateTime::currentDateTimeUtc();
        home.writeFile(".claude/projects/-work-app-1/old.jsonl", "{}\n");
        home.writeFile(".claude/projects/-work-app-1/new.jsonl", "{}\n");
        home.writeFile(".claude/projects/-work-app-1/newer.txt", "not a transcript");
        home.writeFile(".claude/projects/-work-app-1/deeper/newest.jsonl", "{}\n");
        // Two files are decoys: newer.txt has the wrong suffix and deeper/newest.jsonl lies one
        // level too low. Both are 1 s old, so counting either would give an age of 1 instead of
        // 30.
        setModified(root + "/-work-app-1/old.jsonl", now.addSecs(-300));
        setModified(root + "/-work-app-1/new.jsonl", now.addSecs(-30));
        setModified(root + "/-work-app-1/newer.txt", now.addSecs(-1));
        setModified(root + "/-work-app-1/deeper/newest.jsonl", now.addSecs(-1));

        const SessionFileIndex& files = home.sessionFiles();
        const std::optional<double> age = AgentSessionRules::transcriptAge("/work/app.1", root, now, files);
        QVERIFY(age);
        // Rounding absorbs fractions of a second that the file system may not store.
        QCOMPARE(qRound(*age), 30);
        // No transcript gives no age at all, which a caller can tell from an age of zero.
        QCOMPARE(AgentSessionRules::transcriptAge("/work/other", root, now, files), std::nullopt);
        QCOMPARE(AgentSessionRules::transcriptAge("", root, now, files), std::nullopt);
        // A transcript written since is seen at once.
        setModified(root + "/-work-app-1/old.jsonl", now.addSecs(-10));
        QCOMPARE(qRound(*AgentSessionRules::transcriptAge("/work/app.1", root, now, files)), 10);
    }

    void project_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("project");

        QTest::newRow("last component") << "/home/me/src/kelto" << "kelto";
        QTest::newRow("trailing slash") << "/home/me/src/kelto/" << "kelto";
        QTest::newRow("unreadable") << "" << "Ohne Projekt";
        // The last component would be "abc", but a folder of this kind counts as no project.
        QTest::newRow("throw-away workspace") << "/var/scratch-workspaces/abc" << "Ohne Projekt";
    }

    void project() {
        QFETCH(QString, folder);
        QFETCH(QString, project);
        AgentSession session;
        session.folder = folder;
        QCOMPARE(session.project(), project);
    }

    void newestFirstThenHigherProcessId() {
        // Session 11 started last and leads. 12 and 10 share 100.5, so the higher id goes first,
        // and 9 with 100.25 ends the list.
        QList<AgentSession> sessions{sessionWith(10, 100.5), sessionWith(11, 200.0), sessionWith(12, 100.5),
                                     sessionWith(9, 100.25)};
        AgentSessionRules::sortNewestFirst(sessions);
        QList<qint32> ids;
        for (const AgentSession& session : sessions)
            ids.append(session.id);
        // The outer parentheses keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(ids, (QList<qint32>{11, 12, 10, 9}));
    }
};

KELTO_TEST(AgentSessionRulesTest)
#include "AgentSessionRulesTest.moc"
