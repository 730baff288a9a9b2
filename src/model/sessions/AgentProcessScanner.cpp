/*
 * Goes through the process table once and builds a session for each of the user's own processes
 * that the rules recognise as an agent. Processor use is the difference to the readings of the
 * previous scan, which this scan's readings then replace. The hosting application is found by
 * climbing from the agent's parent towards the root of the process tree.
 */
#include "model/sessions/AgentProcessScanner.h"

#include "model/sessions/AgentSessionRules.h"
#include "platform/AppDirectory.h"
#include "platform/ProcessTable.h"

#include <QList>

namespace kelto {

namespace {

// The ancestors looked at for a hosting application.
constexpr int hostSearchDepth = 40;

// Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is returned.
QString fileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

}  // namespace

AgentProcessScanner::AgentProcessScanner(const ProcessTable& processes, const AppDirectory& applications,
                                         const SessionFileIndex& sessionFiles)
    : m_processes(processes), m_applications(applications), m_sessionFiles(sessionFiles) {}

QList<AgentSession> AgentProcessScanner::scan(const Context& context) {
    QList<AgentSession> sessions;
    QHash<qint32, CpuReading> readings;
    const ProcessTable& processes = m_processes;
    if (!processes.isAvailable()) {
        // Forgets the old readings, so the next scan that works does not measure across the gap.
        m_cpuBefore.clear();
        return sessions;
    }
    const qint64 nowSeconds = context.now.toSecsSinceEpoch();
    for (const qint32 pid : processes.processIds()) {
        if (!processes.isOwn(pid))
            continue;
        const std::optional<ProcessStatus> stat = processes.status(pid);
        // A process may end between the listing and this read; it is then left out.
        if (!stat)
            continue;
        const std::optional<QString> agent =
            AgentSessionRules::agentOf(processes, pid, stat->name, context.homeDirectory);
        if (!agent)
            continue;

        const CpuReading reading{stat->cpuNanoseconds, context.monotonic};
        readings.insert(pid, reading);
        AgentSession session;
        session.id = pid;
        session.agent = *agent;
        // Nanoseconds per second divided by 1e7 are percent of one core: 500,000,000 ns over 2 s
        // give 25, and two busy cores give 200. Without an earlier reading the default stays. A
        // counter below the earlier one points to a reused process number, and the unsigned
        // difference would wrap; a clock that has not advanced would divide by zero.
        const auto before = m_cpuBefore.constFind(pid);
        if (before != m_cpuBefore.constEnd() && reading.nanoseconds >= before->nanoseconds &&
            reading.at > before->at)
            session.cpu = double(reading.nanoseconds - before->nanoseconds) / (reading.at - before->at) / 1e7;
        session.folder = processes.workingFolder(pid);
        // The search starts at the parent, so the agent is not taken for its own host. Without a
        // host only the name is filled in.
        if (const std::optional<Host> host = hostApplication(stat->parent)) {
            session.host = host->name;
            session.hostPID = host->pid;
            session.hostBundle = host->desktopId;
        } else {
            session.host = QStringLiteral("Terminal");
        }
        session.tty = processes.terminalName(pid, stat->terminal);
        session.startedAt = stat->startedAt;
        session.runtime = AgentSessionRules::runtimeText(qint64(stat->startedAt), nowSeconds);
        if (session.agent == QLatin1String("Claude"))
            session.logAge =
                AgentSessionRules::transcriptAge(session.folder, context.claudeProjects, context.now, m_sessionFiles);
        sessions.append(session);
    }
    // Readings of processes that are gone are dropped with the old map.
    m_cpuBefore = readings;
    AgentSessionRules::sortNewestFirst(sessions);
    return sessions;
}

std::optional<AgentProcessScanner::Host> AgentProcessScanner::hostApplication(qint32 parent) const {
    qint32 pid = parent;
    // The nearest ancestor that belongs to a known application wins. The step limit ends the walk
    // even if the parent numbers, read one by one from a changing table, form a circle.
    for (int step = 0; step < hostSearchDepth; ++step) {
        // The walk stays within the user's own processes.
        if (pid <= 1 || !m_processes.isOwn(pid))
            return std::nullopt;
        if (const auto application = m_applications.applicationOfProgram(fileName(m_processes.executable(pid))))
            return Host{application->name, pid, application->desktopId};
        const std::optional<ProcessStatus> stat = m_processes.status(pid);
        if (!stat)
            return std::nullopt;
        pid = stat->parent;
    }
    return std::nullopt;
}

}  // namespace kelto
