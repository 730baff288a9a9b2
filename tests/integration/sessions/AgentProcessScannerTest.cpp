#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/sessions/AgentProcessScanner.h"
#include "model/sessions/AgentSessionRules.h"
#include "model/sessions/AgentSessions.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/linux/LinuxAppDirectory.h"
#include "platform/linux/LinuxProcesses.h"
#include "support/ChildProcesses.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <memory>
#include <vector>

#include <csignal>
#include <unistd.h>

using namespace kelto;

// Real child processes, named like the agents, found in the process table.
class AgentProcessScannerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::vector<std::unique_ptr<QProcess>> m_children;
    const LinuxProcesses m_processes;
    const FakeAppDirectory m_noApps;

    // A copy of `program` at `relative` below the home folder.
    QString installCopy(const QString& program, const QString& relative) {
        const QString path = m_home->path(relative);
        QDir().mkpath(QFileInfo(path).path());
        if (!QFile::copy(program, path) ||
            !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return {};
        return path;
    }

    qint32 start(const QString& program, const QStringList& arguments, const QString& folder) {
        auto child = std::make_unique<QProcess>();
        test::bindToTestProcess(*child);
        child->setProgram(program);
        child->setArguments(arguments);
        child->setWorkingDirectory(folder);
        child->setStandardOutputFile(QProcess::nullDevice());
        child->start();
        if (!child->waitForStarted())
            return 0;
        m_children.push_back(std::move(child));
        return qint32(m_children.back()->processId());
    }

    AgentProcessScanner::Context context() const {
        return {QDateTime::currentDateTimeUtc(), Clock::system().monotonicSeconds(), m_home->home(),
                m_home->path(".claude/projects")};
    }

    // Fields of /proc/<pid>/stat after the name: [0] is the state letter,
    // [11] and [12] the user and system time in clock ticks.
    static QList<QByteArray> statFields(qint32 pid) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray text = file.readAll();
        return text.mid(text.lastIndexOf(')') + 2).split(' ');
    }

    // The processor time the process has used so far, in clock ticks.
    static quint64 cpuTicks(qint32 pid) {
        const QList<QByteArray> fields = statFields(pid);
        return fields.size() > 12 ? fields[11].toULongLong() + fields[12].toULongLong() : 0;
    }

    // Stops the process and waits until it is stopped: its processor time
    // then stays as it is until it is continued.
    static bool holdStill(qint32 pid) {
        return ::kill(pid, SIGSTOP) == 0 && QTest::qWaitFor([pid] { return statFields(pid).value(0) == "T"; });
    }

    static std::optional<AgentSession> find(const QList<AgentSession>& sessions, qint32 pid) {
        for (const AgentSession& session : sessions) {
            if (session.id == pid)
                return session;
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::TestHome>(); }

    void cleanup() {
        std::vector<QProcess*> children;
        for (const auto& child : m_children)
            children.push_back(child.get());
        test::stopProcessGroups(children);
        m_children.clear();
        m_home.reset();
    }

    void findsAClaudeSessionWithItsReadings() {
        const QString folder = m_home->path("projects/my.app");
        QVERIFY(QDir().mkpath(folder));
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        const QString transcript = ".claude/projects/" + AgentSessionRules::projectDirectoryName(canonicalFolder) +
                                   "/session.jsonl";
        m_home->writeFile(transcript, "{}\n");
        QFile transcriptFile(m_home->path(transcript));
        QVERIFY(transcriptFile.open(QIODevice::ReadWrite));
        QVERIFY(transcriptFile.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-5),
                                           QFileDevice::FileModificationTime));
        // This test program stands for the application the agent was started from.
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        m_home->writeFile("apps/test-host.desktop",
                          "[Desktop Entry]\nType=Application\nName=Test Host\nExec=/opt/" + self.toUtf8() + " %F\n");

        const QString claude = installCopy("/bin/sleep", "bin/claude");
        QVERIFY(!claude.isEmpty());
        const qint32 pid = start(claude, {"60"}, folder);
        QVERIFY(pid > 0);

        const LinuxAppDirectory apps(QStringList{m_home->path("apps")});
        AgentProcessScanner scanner(m_processes, apps, m_home->sessionFiles());
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const std::optional<AgentSession> session = find(scanner.scan(context()), pid);
        QVERIFY(session);
        QCOMPARE(session->agent, QStringLiteral("Claude"));
        QCOMPARE(session->folder, canonicalFolder);
        QCOMPARE(session->project(), QStringLiteral("my.app"));
        QCOMPARE(session->host, QStringLiteral("Test Host"));
        QCOMPARE(session->hostPID, std::optional<qint32>(qint32(::getpid())));
        QCOMPARE(session->hostBundle, std::optional<QString>("test-host.desktop"));
        QCOMPARE(session->runtime, QStringLiteral("gerade"));
        QCOMPARE(session->cpu, 0.0);
        QVERIFY(session->logAge);
        QVERIFY2(*session->logAge >= 4 && *session->logAge < 30, qPrintable(QString::number(*session->logAge)));
        QVERIFY2(qAbs(session->startedAt - double(before.toMSecsSinceEpoch()) / 1000) < 10,
                 qPrintable(QString::number(session->startedAt, 'f', 2)));
        QVERIFY(!session->busy);
    }

    void recognisesTheNativeInstallOnlyInItsFolder() {
        const QString native = installCopy("/bin/sleep", ".local/share/claude/versions/2.1.3");
        const QString elsewhere = installCopy("/bin/sleep", "bin/2.1.4");
        QVERIFY(!native.isEmpty() && !elsewhere.isEmpty());
        const qint32 nativePid = start(native, {"60"}, m_home->home());
        const qint32 otherPid = start(elsewhere, {"60"}, m_home->home());
        QVERIFY(nativePid > 0 && otherPid > 0);

        AgentProcessScanner scanner(m_processes, m_noApps, m_home->sessionFiles());
        const QList<AgentSession> sessions = scanner.scan(context());
        const std::optional<AgentSession> found = find(sessions, nativePid);
        QVERIFY(found);
        QCOMPARE(found->agent, QStringLiteral("Claude"));
        QCOMPARE(found->host, QStringLiteral("Terminal"));
        QCOMPARE(found->hostPID, std::nullopt);
        QVERIFY(!find(sessions, otherPid));
    }

    // Processor use needs two scans: the processor time the process used
    // between them over the steady time between them. A process that keeps
    // the processor busy shows far above the busy threshold, and a Codex
    // session has no transcript age. The process is held still while each
    // scan reads it and the scanner is handed the steady time, so the share it
    // must find follows from the process's own processor time, however busy
    // the machine is.
    void measuresProcessorUseBetweenScans() {
        const QString codex = installCopy("/usr/bin/yes", "bin/codex");
        QVERIFY(!codex.isEmpty());
        const qint32 pid = start(codex, {}, m_home->home());
        QVERIFY(pid > 0);
        const double ticksPerSecond = double(::sysconf(_SC_CLK_TCK));

        AgentProcessScanner scanner(m_processes, m_noApps, m_home->sessionFiles());
        QVERIFY(holdStill(pid));
        const quint64 before = cpuTicks(pid);
        const AgentProcessScanner::Context firstScan = context();
        const std::optional<AgentSession> first = find(scanner.scan(firstScan), pid);
        QVERIFY(first);
        QCOMPARE(first->cpu, 0.0);

        // Busy for at least 20 ticks of its own, then still again.
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QVERIFY(QTest::qWaitFor([&] { return cpuTicks(pid) >= before + 20; }, 60000));
        QVERIFY(holdStill(pid));
        const double usedSeconds = double(cpuTicks(pid) - before) / ticksPerSecond;
        // The process was busy for two fifths of the steady time between the scans.
        AgentProcessScanner::Context secondScan = context();
        secondScan.monotonic = firstScan.monotonic + usedSeconds * 2.5;
        const std::optional<AgentSession> session = find(scanner.scan(secondScan), pid);
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QVERIFY(session);
        QCOMPARE(session->agent, QStringLiteral("Codex"));
        // Within the rounding of the steady time, a large number of seconds.
        QVERIFY2(qAbs(session->cpu - 40.0) < 1e-6, qPrintable(QString::number(session->cpu, 'g', 17)));
        QVERIFY2(session->cpu > 20 && session->cpu < 150, qPrintable(QString::number(session->cpu)));
        QCOMPARE(session->logAge, std::nullopt);
    }

    void theWatchPublishesWhatItFinds() {
        const QString claude = installCopy("/bin/sleep", "bin/claude");
        const qint32 pid = start(claude, {"60"}, m_home->home());
        QVERIFY(pid > 0);
        Defaults defaults(m_home->path("defaults.json"), {"kelto"});
        FakeHaptics haptics;
        HapticFeedback feedback(defaults, haptics);
        WorkPool pool(QStringLiteral("test"), 1);
        const ArchiveRoot claudeRoot(ClaudeCodeArchive::folderBelowHome);
        AgentSessions store(feedback, Clock::system(), pool, claudeRoot,
                            std::make_unique<AgentProcessScanner>(m_processes, m_noApps, m_home->sessionFiles()));
        store.watch(true);
        QVERIFY(store.isLoading());
        QTRY_VERIFY(!store.isLoading());
        QVERIFY(find(store.sessions(), pid));

        m_children.back()->kill();
        m_children.back()->waitForFinished();
        // A scan the watch's timer started before the process ended may still
        // run; the one read here starts afterwards.
        QTRY_VERIFY(!store.isLoading());
        store.reload();
        QVERIFY(store.isLoading());
        QTRY_VERIFY(!store.isLoading());
        QVERIFY(!find(store.sessions(), pid));
    }
};

KELTO_TEST(AgentProcessScannerTest)
#include "AgentProcessScannerTest.moc"
