#pragma once

#include "platform/MachineStats.h"

#include <QString>

namespace kelto {

// The machine's counters from the kernel: /proc/stat for the processors,
// /proc/meminfo for memory, /proc/net/dev for the network and statvfs() of
// the root file system for the disk. The folders are injectable so tests
// can point them at fixture files.
class LinuxMachineStats : public MachineStats {
public:
    explicit LinuxMachineStats(QString procRoot = QStringLiteral("/proc"), QString diskPath = QStringLiteral("/"));

    std::optional<CpuTicks> cpuTicks() const override;
    std::optional<MemoryUse> memory() const override;
    std::optional<DiskSpace> diskSpace() const override;
    std::optional<quint64> receivedBytes() const override;
    double physicalMemory() const override;

    // The parsers, apart from the files, for tests.
    static std::optional<CpuTicks> parseStat(const QByteArray& text);
    static std::optional<MemoryUse> parseMeminfo(const QByteArray& text);
    static std::optional<quint64> parseNetDev(const QByteArray& text);

private:
    QByteArray readProc(const char* name) const;

    QString m_procRoot;
    QString m_diskPath;
};

}  // namespace kelto
