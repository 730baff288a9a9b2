/*
 * Turns counter readings into shares by comparing each with the one before. Two separate paths do
 * this: start() and the timer drive sample() and apply() for the full reading, while sampleNow()
 * drives applySide() for the processor alone. Each path has its own previous counters, so neither
 * shortens the interval the other measures. Pool workers only read the statistics; the results are
 * applied to the members afterwards.
 */
#include "model/widgetdata/SystemMonitor.h"

#include "core/Clock.h"
#include "core/WorkPool.h"

namespace kelto {

namespace {
constexpr double systemMonitorInterval = 2.0;
constexpr double systemMonitorSideSpacing = 0.5;
}  // namespace

SystemMonitor::SystemMonitor(MachineStats& stats, WorkPool& pool, const Clock& clock, QObject* parent)
    : QObject(parent), m_stats(stats), m_pool(pool), m_clock(clock), m_timer(clock.makeTimer()) {
    // Read once; apply() starts from a copy of m_reading, so the total carries over into every
    // later reading.
    m_reading.memoryTotal = m_stats.physicalMemory();
    connect(m_timer.get(), &ClockTimer::timeout, this, [this] {
        // The timer is armed again by hand at each timeout, before the sample is started.
        m_timer->start(systemMonitorInterval);
        sample();
    });
}

// Defined here, where ClockTimer is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
SystemMonitor::~SystemMonitor() = default;

void SystemMonitor::start() {
    ++m_viewers;
    sample();
    if (!m_timer->isActive())
        m_timer->start(systemMonitorInterval);
}

void SystemMonitor::stop() {
    if (m_viewers == 0)
        return;
    if (--m_viewers == 0)
        m_timer->stop();
}

bool SystemMonitor::isRunning() const { return m_timer->isActive(); }

// Busy going from 100 to 130 and idle from 900 to 970 gives 30 / (30 + 70) = 0.3.
std::optional<double> SystemMonitor::cpuShare(const CpuTicks& before, const CpuTicks& after) {
    // Unsigned differences: a counter that wrapped still gives its step.
    const double busy = double(after.busy - before.busy);
    const double total = busy + double(after.idle - before.idle);
    if (!(total > 0))
        return std::nullopt;
    return busy / total;
}

void SystemMonitor::sample() {
    MachineStats* stats = &m_stats;
    const quint64 number = ++m_samplesStarted;
    m_pool.run(
        this, [stats] { return Sample{stats->cpuTicks(), stats->memory(), stats->diskSpace()}; },
        [this, number](const Sample& sample) { apply(number, sample); });
}

// What could not be read keeps its last value; memory that could not be
// read counts as none in use.
void SystemMonitor::apply(quint64 number, const Sample& sample) {
    // If sample 5 comes back before sample 4, then 4 is dropped, so m_previous never steps back in
    // time.
    if (number < m_newestApplied)
        return;
    m_newestApplied = number;
    Reading next = m_reading;
    if (sample.ticks) {
        if (m_previous) {
            if (const std::optional<double> share = cpuShare(*m_previous, *sample.ticks))
                next.cpu = share;
        }
        // Kept even when no share came out. A failed read leaves the older counters, so the next
        // share spans the longer interval.
        m_previous = sample.ticks;
    }
    next.memoryUsed = sample.memory ? sample.memory->used : 0;
    if (sample.disk) {
        next.diskFree = sample.disk->free;
        next.diskTotal = sample.disk->total > 0 ? sample.disk->total : 1;
    }
    if (next == m_reading)
        return;
    m_reading = next;
    Q_EMIT readingChanged();
}

std::optional<double> SystemMonitor::sampleNow() {
    const double now = m_clock.monotonicSeconds();
    // m_sideAt starts at minus infinity, so the first call always refreshes. After a refresh at
    // 10.0 s, a call at 10.3 s does not start another, but one at 10.6 s does.
    if (now - m_sideAt > systemMonitorSideSpacing) {
        // Set at the request, not at the answer, so calls made while a read is under way do not
        // pile up more.
        m_sideAt = now;
        MachineStats* stats = &m_stats;
        m_pool.run(
            this, [stats] { return stats->cpuTicks(); },
            [this](const std::optional<CpuTicks>& ticks) { applySide(ticks); });
    }
    return m_sideCpu;
}

void SystemMonitor::applySide(const std::optional<CpuTicks>& ticks) {
    if (!ticks)
        return;
    if (m_sidePrevious) {
        const std::optional<double> share = cpuShare(*m_sidePrevious, *ticks);
        // The first share always differs from the empty optional, so it is always signalled.
        if (share && share != m_sideCpu) {
            m_sideCpu = share;
            Q_EMIT sideCpuChanged();
        }
    }
    m_sidePrevious = ticks;
}

}  // namespace kelto
