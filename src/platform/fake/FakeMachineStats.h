/*
 * Serves four optional readings through take() and put(), which lock the same mutex, so a reader
 * on another thread gets a whole value, old or new. A reading is empty until a test sets it, and
 * setting it to none makes it unavailable again. Setting a value emits nothing; it is seen at the
 * next read.
 */
#pragma once

#include "platform/MachineStats.h"

#include <QMutex>
#include <QMutexLocker>

namespace kelto {

// Counters a test sets. Reads may come from worker threads, so every value
// is guarded; each read is counted.
class FakeMachineStats : public MachineStats {
    Q_OBJECT

public:
    std::optional<CpuTicks> cpuTicks() const override { return take(m_cpu, m_cpuReads); }
    std::optional<MemoryUse> memory() const override { return take(m_memory, m_memoryReads); }
    std::optional<DiskSpace> diskSpace() const override { return take(m_disk, m_diskReads); }
    std::optional<quint64> receivedBytes() const override { return take(m_received, m_receivedReads); }
    double physicalMemory() const override { return m_physical; }

    void setCpuTicks(std::optional<CpuTicks> ticks) { put(m_cpu, ticks); }
    void setMemory(std::optional<MemoryUse> memory) { put(m_memory, memory); }
    void setDiskSpace(std::optional<DiskSpace> disk) { put(m_disk, disk); }
    void setReceivedBytes(std::optional<quint64> bytes) { put(m_received, bytes); }
    void setPhysicalMemory(double bytes) { m_physical = bytes; }

    int cpuReads() const { return count(m_cpuReads); }
    int receivedReads() const { return count(m_receivedReads); }

private:
    template <class T>
    T take(const T& value, int& reads) const {
        // The count and the copy share one lock, so a read that was counted returns the value of
        // that moment. The counters are mutable because reading is const.
        const QMutexLocker lock(&m_mutex);
        ++reads;
        return value;
    }
    template <class T>
    void put(T& slot, const T& value) {
        const QMutexLocker lock(&m_mutex);
        slot = value;
    }
    // Taken by reference so that the counter is read under the lock; by value it would be copied
    // before the lock is taken.
    int count(const int& reads) const {
        const QMutexLocker lock(&m_mutex);
        return reads;
    }

    mutable QMutex m_mutex;
    std::optional<CpuTicks> m_cpu;
    std::optional<MemoryUse> m_memory;
    std::optional<DiskSpace> m_disk;
    std::optional<quint64> m_received;
    double m_physical = 16.0 * 1024 * 1024 * 1024;
    mutable int m_cpuReads = 0;
    mutable int m_memoryReads = 0;
    mutable int m_diskReads = 0;
    mutable int m_receivedReads = 0;
};

}  // namespace kelto
