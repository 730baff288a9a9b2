#include "platform/linux/LinuxProcesses.h"

#include <QFile>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kelto {

namespace {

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

// The name sits in parentheses and may itself hold blanks and parentheses,
// so the fields after it are counted from the last ")".
std::optional<ProcessStatus> LinuxProcesses::parseStat(const QByteArray& text, long ticksPerSecond, qint64 bootTime) {
    const qsizetype open = text.indexOf('(');
    const qsizetype close = text.lastIndexOf(')');
    if (open < 0 || close < open || ticksPerSecond <= 0)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    ProcessStatus status;
    status.name = QString::fromUtf8(text.mid(open + 1, close - open - 1));
    status.parent = fields[1].toInt();
    status.terminal = fields[4].toULongLong();
    const quint64 cpuTicks = fields[11].toULongLong() + fields[12].toULongLong();
    status.cpuNanoseconds = cpuTicks * 1'000'000'000ULL / quint64(ticksPerSecond);
    status.startedAt = double(bootTime) + double(fields[19].toULongLong()) / double(ticksPerSecond);
    return status;
}

std::optional<ProcessStatus> LinuxProcesses::status(qint32 pid) const {
    return parseStat(m_table.readFile(pid, "stat"), std::max(1L, ::sysconf(_SC_CLK_TCK)), bootTime());
}

// The standard stream that is the terminal device names it; a
// pseudo-terminal is also known by number.
std::optional<QString> LinuxProcesses::terminalName(qint32 pid, quint64 terminal) const {
    if (terminal == 0)
        return std::nullopt;
    const unsigned major = unsigned((terminal >> 8) & 0xfff);
    const unsigned minor = unsigned((terminal & 0xff) | ((terminal >> 12) & 0xfff00));
    for (const char* stream : {"fd/0", "fd/1", "fd/2"}) {
        const QString path = m_table.link(pid, stream);
        struct stat info {};
        if (path.startsWith(QLatin1String("/dev/")) && ::stat(QFile::encodeName(path).constData(), &info) == 0 &&
            S_ISCHR(info.st_mode) && info.st_rdev == makedev(major, minor))
            return path.mid(5);
    }
    if (major >= 136 && major <= 143)
        return QStringLiteral("pts/%1").arg((major - 136) * 256 + minor);
    return std::nullopt;
}

}  // namespace kelto
