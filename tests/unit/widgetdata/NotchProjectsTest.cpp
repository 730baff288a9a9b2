/*
 * Checks how NotchProjects::scan builds its list of project folders from two sources, Claude
 * Code's logs on disk and a table of running processes, and how a NotchProjects object publishes
 * that list. Helpers write dated log files below a test home and add processes to a fake table;
 * described() then turns the result into short lines to compare. Most tests call scan() directly
 * with a fixed time, while the last one goes through a work pool and counts the signals. Ages are
 * seconds before that fixed time, so file dates have to be set by hand.
 */
#include "core/Clock.h"
#include "core/WorkPool.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/widgetdata/NotchProjects.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/time.h>

using namespace kelto;
using Project = NotchProjects::Project;

namespace {

// Passed to scan() as the current time and used as the base of all file dates, so an age in a
// result is exactly the one a test set.
const QDateTime projectsNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// utimes takes the access time first and the modification time second; both get the same whole
// second. A failure ends the run, because each age compared later would be wrong.
void setModified(const QString& path, const QDateTime& when) {
    const timeval times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    if (::utimes(QFile::encodeName(path).constData(), times) != 0)
        qFatal("cannot date %s", qPrintable(path));
}

}  // namespace

// The agents' project folders: Claude Code's recent projects and the
// folders of the agents running now.
class NotchProjectsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Working folders outside the temporary folder, which is never offered.
    std::unique_ptr<QTemporaryDir> m_work;
    // A plain member that lives through all tests of the class, unlike the two folders; init() has
    // to empty it.
    FakeProcessTable m_processes;

    NotchProjects::Places places() const {
        return {m_home->home(), m_home->path(".claude/projects")};
    }

    // Creates the folder as well, since a folder that does not exist is not offered. Asking for
    // the same name again gives the same path.
    QString workFolder(const QString& name) const {
        const QString path = m_work->filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // A project folder of Claude Code whose newest log names `cwd`, dated
    // `ageSeconds` before that time.
    void project(const QString& name, const QByteArray& head, qint64 ageSeconds) {
        // The older log, a day back, names another folder: reading it instead of the newest would
        // put "elsewhere" into the result. `ageSeconds` must stay below 86400 for new.jsonl to be
        // the newest.
        const QString folder = ".claude/projects/" + name;
        m_home->writeFile(folder + "/old.jsonl", "{\"cwd\":\"/elsewhere\"}\n");
        m_home->writeFile(folder + "/new.jsonl", head);
        setModified(m_home->path(folder + "/old.jsonl"), projectsNow.addSecs(-86400));
        setModified(m_home->path(folder + "/new.jsonl"), projectsNow.addSecs(-ageSeconds));
        // The folder is dated last, because writing files into it changes its own modification
        // time.
        setModified(m_home->path(folder), projectsNow.addSecs(-ageSeconds));
    }
    // Puts the path into the JSON text as it is, so it must not contain quotes or backslashes.
    void project(const QString& name, const QString& cwd, qint64 ageSeconds) {
        project(name, "{\"type\":\"system\",\"cwd\":\"" + cwd.toUtf8() + "\"}\n", ageSeconds);
    }

    // `own` tells whether the process belongs to the user, and `executable` is for agents whose
    // process name does not give them away.
    void running(qint32 pid, const QString& name, const QString& folder, bool own = true,
                 const QString& executable = QString()) {
        FakeProcessTable::Process process;
        process.status.name = name;
        process.own = own;
        process.workingFolder = folder;
        process.executable = executable;
        m_processes.add(pid, process);
    }

    // One line per project: folder name, age in seconds, running agents. "app|100|Claude,Codex" is
    // the folder app, used 100 seconds ago, with two agents in it; a project without agents ends
    // on the bar.
    static QStringList described(const QList<Project>& projects) {
        QStringList lines;
        for (const Project& project : projects)
            lines << QDir(project.path).dirName() + u'|' + QString::number(project.used.secsTo(projectsNow)) + u'|' +
                         project.running.join(u',');
        return lines;
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_work = std::make_unique<QTemporaryDir>("/var/tmp/kelto-projects-XXXXXX");
        if (!m_work->isValid())
            QSKIP("no folder outside the temporary folder");
        // Takes the ids first and removes afterwards, so the table is not changed while it is
        // being walked.
        const QList<qint32> pids = m_processes.processIds();
        for (const qint32 pid : pids)
            m_processes.remove(pid);
    }

    void logsAndRunningAgentsMeet() {
        project("p-app", workFolder("app"), 100);
        project("p-lib", workFolder("lib"), 50);
        project("p-lib-old", workFolder("lib"), 500);  // same folder: the newer date stays
        running(1, "claude", workFolder("app"));
        running(2, "codex", workFolder("app"));
        running(3, "codex", workFolder("app"));
        running(4, "codex", workFolder("tool"));
        running(5, "claude", workFolder("foreign"), false);
        running(6, "claude-helper", workFolder("helper"));
        // The process name is just a version number; the agent is recognized by the path of its
        // executable.
        running(7, "2.1.3", workFolder("native"), true, m_home->path(".local/share/claude/versions/2.1.3"));
        const QList<Project> found = NotchProjects::scan(m_processes, places(), projectsNow);
        // A running folder without a log counts as used now, age 0, while app keeps the 100
        // seconds of its log. App still comes before the newer lib because running folders lead.
        // The two codex processes in app give one name, and the foreign process and claude-helper
        // give no entry.
        QCOMPARE(described(found), (QStringList{"native|0|Claude", "tool|0|Codex", "app|100|Claude,Codex", "lib|50|"}));
    }

    // QtTest calls this before init() has made the folders for a row, so the rows carry words that
    // the test itself replaces with paths.
    void foldersThatAreNotOffered_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("temporary") << "TEMPORARY";
        QTest::newRow("scratch") << "SCRATCH";
        QTest::newRow("home") << "HOME";
        QTest::newRow("deleted") << "DELETED";
    }

    void foldersThatAreNotOffered() {
        QFETCH(QString, folder);
        if (folder == "SCRATCH")
            folder = workFolder("x/scratch-workspaces/y");
        if (folder == "HOME")
            folder = m_home->home();
        if (folder == "DELETED")
            folder = m_work->filePath("gone");
        if (folder == "TEMPORARY") {
            if (!m_home->home().startsWith("/tmp"))
                QSKIP("the test's home is not in /tmp");
            folder = m_home->path("work/app");  // the test's home lies in the temporary folder
            QDir().mkpath(folder);
        }
        // The folder is offered by both sources at once, so the list stays empty only if each of
        // them leaves it out.
        project("p", folder, 10);
        running(1, "claude", folder);
        QCOMPARE(described(NotchProjects::scan(m_processes, places(), projectsNow)), QStringList());
    }

    // Only the head of a log is read for its working folder.
    void aWorkingFolderLateInTheLogIsNotRead() {
        const QByteArray line = "{\"type\":\"system\",\"cwd\":\"" + workFolder("late").toUtf8() + "\"}\n";
        const QByteArray filler = "{\"type\":\"progress\",\"data\":\"" + QByteArray(16384, 'x') + "\"}\n";
        // In p-late the folder name comes after more than 16384 bytes, in p-early before them.
        // Both name the same folder, and the newer date would win, so an age of 20 instead of 10
        // proves that p-late gave nothing.
        project("p-late", filler + line, 10);
        project("p-early", line + filler, 20);
        QCOMPARE(described(NotchProjects::scan(m_processes, places(), projectsNow)), QStringList{"late|20|"});
    }

    // At most 14: the running ones first, newest first among them.
    void theFourteenOfTwenty() {
        // Folder f0 is 10 seconds old, f19 is 200.
        for (int i = 0; i < 20; ++i)
            project(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')), workFolder(QStringLiteral("f%1").arg(i)),
                    10 * (i + 1));
        running(1, "claude", workFolder("f19"));
        running(2, "codex", workFolder("f5"));
        running(3, "claude", workFolder("f12"));
        const QStringList found = described(NotchProjects::scan(m_processes, places(), projectsNow));
        QCOMPARE(found.size(), 14);
        // Among the running ones f5 (60), f12 (130) and f19 (200) are ordered by age, not by
        // process id. Eleven places remain: f0 to f4 and f6 to f11, which makes f11 the last. f19
        // is the oldest of all and is in the list just because an agent runs there.
        QCOMPARE(found.mid(0, 4), (QStringList{"f5|60|Codex", "f12|130|Claude", "f19|200|Claude", "f0|10|"}));
        QCOMPARE(found.constLast(), "f11|120|");
    }

    void aReloadPublishesOnlyChanges() {
        ManualClock clock;
        clock.setNow(projectsNow);
        WorkPool pool(QStringLiteral("projects"), 1);
        const ArchiveRoot claudeRoot(ClaudeCodeArchive::folderBelowHome);
        // Declared after the clock, the pool and the root it is given, so it is destroyed before
        // them.
        NotchProjects projects(m_processes, clock, pool, claudeRoot);
        QSignalSpy published(&projects, &NotchProjects::projectsChanged);
        running(1, "codex", workFolder("app"));
        projects.reload();
        QVERIFY(projects.isLoading());
        // A second reload while the first is still loading must not lead to a second signal.
        projects.reload();
        test::finishWork(pool);
        QVERIFY(!projects.isLoading());
        QCOMPARE(described(projects.projects()), QStringList{"app|0|Codex"});
        QCOMPARE(published.size(), 1);
        // The clock has not moved, so the running folder gets the same date again and the list is
        // equal to the published one.
        projects.reload();
        test::finishWork(pool);
        QCOMPARE(published.size(), 1);
    }
};

KELTO_TEST(NotchProjectsTest)
#include "NotchProjectsTest.moc"
