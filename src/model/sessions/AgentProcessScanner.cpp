#include "model/sessions/AgentProcessScanner.h"

#include "model/sessions/AgentSessionRules.h"
#include "platform/LinuxProcessTable.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kelto {

namespace {

// The ancestors looked at for a hosting application.
constexpr int hostSearchDepth = 40;

// The fields of /proc/<pid>/stat the scan uses.
struct ProcessStat {
    QString name;
    qint32 parent = 0;
    quint64 terminal = 0;     // device number; 0 for none
    quint64 cpuTicks = 0;     // user plus system time, in clock ticks
    quint64 startTicks = 0;   // start, in clock ticks after boot
};

// The name sits in parentheses and may itself hold blanks and parentheses,
// so the fields after it are counted from the last ")".
std::optional<ProcessStat> readStat(const LinuxProcessTable& processes, qint32 pid) {
    const QByteArray text = processes.readFile(pid, "stat");
    const qsizetype open = text.indexOf('(');
    const qsizetype close = text.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    ProcessStat stat;
    stat.name = QString::fromUtf8(text.mid(open + 1, close - open - 1));
    stat.parent = fields[1].toInt();
    stat.terminal = fields[4].toULongLong();
    stat.cpuTicks = fields[11].toULongLong() + fields[12].toULongLong();
    stat.startTicks = fields[19].toULongLong();
    return stat;
}

// The name of the terminal device, such as "pts/3": the standard stream
// that is that device names it; a pseudo-terminal is also known by number.
std::optional<QString> terminalName(const LinuxProcessTable& processes, qint32 pid, quint64 terminal) {
    if (terminal == 0)
        return std::nullopt;
    const unsigned major = unsigned((terminal >> 8) & 0xfff);
    const unsigned minor = unsigned((terminal & 0xff) | ((terminal >> 12) & 0xfff00));
    for (const char* stream : {"fd/0", "fd/1", "fd/2"}) {
        const QString path = processes.link(pid, stream);
        struct stat info {};
        if (path.startsWith(QLatin1String("/dev/")) && ::stat(QFile::encodeName(path).constData(), &info) == 0 &&
            S_ISCHR(info.st_mode) && info.st_rdev == makedev(major, minor))
            return path.mid(5);
    }
    if (major >= 136 && major <= 143)
        return QStringLiteral("pts/%1").arg((major - 136) * 256 + minor);
    return std::nullopt;
}

// When the machine started, in seconds since 1970. Files under /proc report
// no size, so the file is read whole rather than line by line.
qint64 readBootTime() {
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("btime "))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

// The boot time never changes; /proc/stat is costly to produce on machines
// with many processors, so it is read once.
qint64 bootTime() {
    static const qint64 booted = readBootTime();
    return booted;
}

}  // namespace

AgentProcessScanner::AgentProcessScanner(std::shared_ptr<DesktopApplicationIndex> applications)
    : m_applications(std::move(applications)) {}

QList<AgentSession> AgentProcessScanner::scan(const Context& context) {
    QList<AgentSession> sessions;
    QHash<qint32, CpuReading> readings;
    const LinuxProcessTable processes;
    if (!processes.isOpen()) {
        m_cpuBefore.clear();
        return sessions;
    }
    const long ticksPerSecond = std::max(1L, ::sysconf(_SC_CLK_TCK));
    const qint64 booted = bootTime();
    const qint64 nowSeconds = context.now.toSecsSinceEpoch();
    for (const qint32 pid : processes.processIds()) {
        if (!processes.isOwn(pid))
            continue;
        const std::optional<ProcessStat> stat = readStat(processes, pid);
        if (!stat)
            continue;
        const bool needsPath = AgentSessionRules::isVersionName(stat->name);
        const QString path = needsPath ? processes.link(pid, "exe") : QString();
        const std::optional<QString> agent = AgentSessionRules::agentName(stat->name, path, context.homeDirectory);
        if (!agent)
            continue;

        const CpuReading reading{stat->cpuTicks * 1'000'000'000ULL / quint64(ticksPerSecond), context.monotonic};
        readings.insert(pid, reading);
        AgentSession session;
        session.id = pid;
        session.agent = *agent;
        const auto before = m_cpuBefore.constFind(pid);
        if (before != m_cpuBefore.constEnd() && reading.nanoseconds >= before->nanoseconds &&
            reading.at > before->at)
            session.cpu = double(reading.nanoseconds - before->nanoseconds) / (reading.at - before->at) / 1e7;
        session.folder = processes.link(pid, "cwd");
        if (const std::optional<Host> host = hostApplication(processes, stat->parent)) {
            session.host = host->name;
            session.hostPID = host->pid;
            session.hostBundle = host->desktopId;
        } else {
            session.host = QStringLiteral("Terminal");
        }
        session.tty = terminalName(processes, pid, stat->terminal);
        const double started = double(booted) + double(stat->startTicks) / double(ticksPerSecond);
        session.startedAt = started;
        session.runtime = AgentSessionRules::runtimeText(qint64(started), nowSeconds);
        if (session.agent == QLatin1String("Claude"))
            session.logAge = AgentSessionRules::transcriptAge(session.folder, context.claudeProjects, context.now);
        sessions.append(session);
    }
    // Readings of processes that are gone are dropped with the old map.
    m_cpuBefore = readings;
    AgentSessionRules::sortNewestFirst(sessions);
    return sessions;
}

std::optional<AgentProcessScanner::Host> AgentProcessScanner::hostApplication(const LinuxProcessTable& processes,
                                                                              qint32 parent) const {
    qint32 pid = parent;
    for (int step = 0; step < hostSearchDepth; ++step) {
        // The walk stays within the user's own processes.
        if (pid <= 1 || !processes.isOwn(pid))
            return std::nullopt;
        if (const auto application = m_applications->find(LinuxProcessTable::fileName(processes.link(pid, "exe"))))
            return Host{application->name, pid, application->desktopId};
        const std::optional<ProcessStat> stat = readStat(processes, pid);
        if (!stat)
            return std::nullopt;
        pid = stat->parent;
    }
    return std::nullopt;
}

}  // namespace kelto
