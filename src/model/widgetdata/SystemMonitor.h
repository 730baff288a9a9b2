#pragma once

#include "platform/MachineStats.h"

#include <QObject>

#include <limits>
#include <memory>
#include <optional>

namespace kelto {

class Clock;
class ClockTimer;
class WorkPool;

// The machine's processor load, memory use and root disk space for the
// system widget and the side places. The widget's timer samples every 2 s
// while started; the processor side place asks sampleNow(), which keeps its
// own counters. The kernel's files are read on `pool`, never on the main
// thread, so a value shows up when its read comes back. Main thread only.
class SystemMonitor : public QObject {
    Q_OBJECT

public:
    struct Reading {
        // Busy share of the processors between the last two samples, 0 to
        // 1; none until two samples exist.
        std::optional<double> cpu;
        double memoryUsed = 0;
        double memoryTotal = 0;
        double diskFree = 0;
        // 1 when the volume reports no size, so shares never divide by 0.
        double diskTotal = 1;
        bool operator==(const Reading&) const = default;
    };

    // `stats`, `pool` and `clock` must outlive the monitor.
    SystemMonitor(MachineStats& stats, WorkPool& pool, const Clock& clock, QObject* parent = nullptr);
    ~SystemMonitor() override;

    const Reading& reading() const { return m_reading; }

    // Samples at once and every 2 s while anyone looks: each view that shows
    // the readings calls start() when it appears and stop() when it goes. A
    // start while running only adds the immediate sample; the timer stops
    // with the stop of the last viewer, so one view going does not freeze
    // another that still shows. A stop without a start is ignored.
    void start();
    void stop();
    bool isRunning() const;

    // The side place's processor share: its last value, refreshed in the
    // background when more than 0.5 s have passed since the last refresh
    // (sideCpuChanged() tells when the new value is in). None until two
    // refreshes have read the counters.
    std::optional<double> sampleNow();

    // The busy share between two counter samples; none when no time passed.
    // Counters that wrapped still give their true difference.
    static std::optional<double> cpuShare(const CpuTicks& before, const CpuTicks& after);

Q_SIGNALS:
    void readingChanged();
    void sideCpuChanged();

private:
    struct Sample {
        std::optional<CpuTicks> ticks;
        std::optional<MemoryUse> memory;
        std::optional<DiskSpace> disk;
    };

    void sample();
    void apply(quint64 number, const Sample& sample);
    void applySide(const std::optional<CpuTicks>& ticks);

    MachineStats& m_stats;
    WorkPool& m_pool;
    const Clock& m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    int m_viewers = 0;
    Reading m_reading;
    std::optional<CpuTicks> m_previous;
    double m_sideAt = -std::numeric_limits<double>::infinity();
    std::optional<CpuTicks> m_sidePrevious;
    std::optional<double> m_sideCpu;
    // Samples may come back out of order; an older one is dropped.
    quint64 m_samplesStarted = 0;
    quint64 m_newestApplied = 0;
};

}  // namespace kelto
