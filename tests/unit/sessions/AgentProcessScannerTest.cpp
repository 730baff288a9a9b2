/*
 * Runs AgentProcessScanner over a small made-up process tree: an editor, a shell started by it and
 * an agent started by the shell. The fake table and application directory are filled before each
 * test, and a test then alters a single process or the clock to see what the scan reports about
 * processor use and the hosting application.
 */
#include "core/SessionFileIndex.h"
#include "model/sessions/AgentProcessScanner.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

constexpr qint32 agentPid = 500;
constexpr qint32 editorPid = 400;
constexpr qint32 shellPid = 450;

// The start time lies 60 seconds before the wall clock time that at() hands to the scan.
FakeProcessTable::Process process(const QString& name, qint32 parent, const QString& executable) {
    FakeProcessTable::Process declared;
    declared.status.name = name;
    declared.status.parent = parent;
    declared.status.startedAt = 1'700'000'000;
    declared.executable = executable;
    return declared;
}

}  // namespace

// The scan over a process table the test declares: processor use between
// scans and the application that hosts an agent.
class AgentProcessScannerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeProcessTable> m_processes;
    FakeAppDirectory m_applications;
    // Holds no session files, so what the scans find comes from the process table.
    const SessionFileIndex m_noSessionFiles{QList<QByteArray>()};

    // Wall clock and steady clock are separate: the first stays fixed, and only the steady one
    // moves between scans.
    AgentProcessScanner::Context at(double monotonic) const {
        return {QDateTime::fromSecsSinceEpoch(1'700'000'060, Qt::UTC), monotonic, QStringLiteral("/home/u"),
                QStringLiteral("/home/u/.claude/projects")};
    }

private Q_SLOTS:
    void init() {
        m_processes = std::make_unique<FakeProcessTable>();
        // Only code is known as an application; bash is not, so the walk upwards has to pass the
        // shell.
        m_applications.setProgram(QStringLiteral("code"), {QStringLiteral("Code"), QStringLiteral("code.desktop")});
        m_processes->add(editorPid, process(QStringLiteral("code"), 1, QStringLiteral("/usr/share/code/code")));
        m_processes->add(shellPid, process(QStringLiteral("bash"), editorPid, QStringLiteral("/usr/bin/bash")));
        m_processes->add(agentPid, process(QStringLiteral("codex"), shellPid, QStringLiteral("/usr/bin/codex")));
    }

    // Half a second of processor time in 0.6 s of the steady clock is 83 %
    // of one core; the first scan has nothing to compare with.
    void processorUseIsMeasuredBetweenScans() {
        // One scanner has to serve both scans, because it keeps the earlier processor time to
        // compare with.
        AgentProcessScanner scanner(*m_processes, m_applications, m_noSessionFiles);
        QList<AgentSession> sessions = scanner.scan(at(100.0));
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions.first().cpu, 0.0);

        // Adds 0.5 s in nanoseconds. Over the 0.6 s from 100.0 to 100.6 that makes 0.5 / 0.6 =
        // 83.33 %, compared with a tolerance because the value is a double.
        m_processes->process(agentPid).status.cpuNanoseconds += 500'000'000;
        sessions = scanner.scan(at(100.6));
        QCOMPARE(sessions.size(), 1);
        QVERIFY2(qAbs(sessions.first().cpu - 83.33) < 0.01, qPrintable(QString::number(sessions.first().cpu)));
    }

    void theNearestAncestorWithAnApplicationHostsTheAgent() {
        AgentProcessScanner scanner(*m_processes, m_applications, m_noSessionFiles);
        const QList<AgentSession> sessions = scanner.scan(at(1.0));
        // Only codex becomes a session; the shell and the editor are no agents.
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions.first().host, QStringLiteral("Code"));
        QCOMPARE(sessions.first().hostPID, std::optional<qint32>(editorPid));
        QCOMPARE(sessions.first().hostBundle, std::optional<QString>(QStringLiteral("code.desktop")));
    }

    // Another user's processes are never walked, so no host is found there.
    void theWalkStaysWithinTheUsersOwnProcesses() {
        // The shell is the link between agent and editor. Although the editor still belongs to the
        // user, the walk ends at the shell, and the host falls back to Terminal without a process
        // id.
        m_processes->process(shellPid).own = false;
        AgentProcessScanner scanner(*m_processes, m_applications, m_noSessionFiles);
        const QList<AgentSession> sessions = scanner.scan(at(1.0));
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions.first().host, QStringLiteral("Terminal"));
        QCOMPARE(sessions.first().hostPID, std::nullopt);
    }
};

KELTO_TEST(AgentProcessScannerTest)
#include "AgentProcessScannerTest.moc"
