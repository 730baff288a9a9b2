#pragma once

#include "platform/PlatformService.h"

#include <QtGlobal>

#include <optional>

namespace kelto {

// The processors' cumulative time since start-up, summed over all of them,
// in the kernel's ticks. The counters only grow, until they wrap.
struct CpuTicks {
    quint64 busy = 0;  // user, nice, system, interrupts and stolen time
    quint64 idle = 0;  // idle and waiting for input or output
    bool operator==(const CpuTicks&) const = default;
};

// The machine's memory in bytes: all of it, and what is in use (what the
// kernel could not hand to a program without taking it from someone).
struct MemoryUse {
    double total = 0;
    double used = 0;
    bool operator==(const MemoryUse&) const = default;
};

// The space of the root file system in bytes: what an ordinary program may
// still write, and its whole size.
struct DiskSpace {
    double free = 0;
    double total = 0;
    bool operator==(const DiskSpace&) const = default;
};

// The machine's own counters: processors, memory, disk and network. Every
// call reads afresh and may block briefly on the kernel's files: call off
// the main thread (any thread is safe). None means the counter could not be
// read.
class MachineStats : public PlatformService {
    Q_OBJECT

public:
    virtual std::optional<CpuTicks> cpuTicks() const = 0;
    virtual std::optional<MemoryUse> memory() const = 0;
    virtual std::optional<DiskSpace> diskSpace() const = 0;
    // The bytes received by every network interface but the loopback ones,
    // summed; a counter that went back (an interface gone, a driver reset)
    // makes the sum smaller.
    virtual std::optional<quint64> receivedBytes() const = 0;
    // The machine's physical memory in bytes, without reading a file; 0
    // when the system does not say. Any thread, including the main one.
    virtual double physicalMemory() const = 0;
};

}  // namespace kelto
