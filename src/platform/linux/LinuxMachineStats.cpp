#include "platform/linux/LinuxMachineStats.h"

#include "core/BoundedRead.h"

#include <QFile>
#include <QList>

#include <sys/statvfs.h>
#include <unistd.h>

#include <utility>

namespace kelto {

namespace {

// The kernel's files here are a few kilobytes; a machine with hundreds of
// interfaces stays well below this.
constexpr qint64 machineStatsMaxFileBytes = 1 << 20;

std::optional<quint64> unsignedNumber(const QByteArray& text) {
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

}  // namespace

LinuxMachineStats::LinuxMachineStats(QString procRoot, QString diskPath)
    : m_procRoot(std::move(procRoot)), m_diskPath(std::move(diskPath)) {}

QByteArray LinuxMachineStats::readProc(const char* name) const {
    QFile file(m_procRoot + u'/' + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return BoundedRead::atMost(file, machineStatsMaxFileBytes);
}

std::optional<CpuTicks> LinuxMachineStats::cpuTicks() const { return parseStat(readProc("stat")); }

std::optional<MemoryUse> LinuxMachineStats::memory() const { return parseMeminfo(readProc("meminfo")); }

std::optional<quint64> LinuxMachineStats::receivedBytes() const { return parseNetDev(readProc("net/dev")); }

std::optional<DiskSpace> LinuxMachineStats::diskSpace() const {
    struct statvfs stats {};
    if (::statvfs(QFile::encodeName(m_diskPath).constData(), &stats) != 0)
        return std::nullopt;
    const double unit = double(stats.f_frsize ? stats.f_frsize : stats.f_bsize);
    // What an ordinary program may still write: the blocks kept for root
    // do not count.
    return DiskSpace{.free = double(stats.f_bavail) * unit, .total = double(stats.f_blocks) * unit};
}

double LinuxMachineStats::physicalMemory() const {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? double(pages) * double(pageSize) : 0;
}

// "cpu  user nice system idle iowait irq softirq steal guest guest_nice"; the
// guest times are already counted in user and nice.
std::optional<CpuTicks> LinuxMachineStats::parseStat(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.value(0) != "cpu")
            continue;
        if (fields.size() < 5)
            return std::nullopt;
        quint64 ticks[8] = {};
        for (int i = 0; i < 8 && i + 1 < fields.size(); ++i) {
            const std::optional<quint64> value = unsignedNumber(fields[i + 1]);
            if (!value)
                return std::nullopt;
            ticks[i] = *value;
        }
        const auto [user, nice, system, idle, iowait, irq, softirq, steal] = ticks;
        return CpuTicks{.busy = user + nice + system + irq + softirq + steal, .idle = idle + iowait};
    }
    return std::nullopt;
}

// Memory in use is what the kernel cannot hand out without taking it from
// someone: all of it less what it reports as available (free memory plus
// caches it can drop).
std::optional<MemoryUse> LinuxMachineStats::parseMeminfo(const QByteArray& text) {
    std::optional<quint64> total;
    std::optional<quint64> available;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "MemTotal:")
            total = unsignedNumber(fields[1]);
        else if (fields[0] == "MemAvailable:")
            available = unsignedNumber(fields[1]);
    }
    if (!total || !available || *available > *total)
        return std::nullopt;
    const double kibibyte = 1024;
    return MemoryUse{.total = double(*total) * kibibyte, .used = double(*total - *available) * kibibyte};
}

// Two header lines, then "  name: rx_bytes rx_packets …" per interface.
std::optional<quint64> LinuxMachineStats::parseNetDev(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 2 || !lines[0].contains('|'))
        return std::nullopt;
    quint64 sum = 0;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (lines[i].trimmed().isEmpty())
            continue;
        if (colon < 0)
            return std::nullopt;
        if (lines[i].left(colon).trimmed().startsWith("lo"))
            continue;
        const std::optional<quint64> received =
            unsignedNumber(lines[i].mid(colon + 1).simplified().split(' ').value(0));
        if (!received)
            return std::nullopt;
        sum += *received;
    }
    return sum;
}

}  // namespace kelto
