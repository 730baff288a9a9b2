#pragma once

#include "core/ClockTimer.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace kelto {

class ManualClockTimer;

// The program's clocks, injectable so tests can run in virtual time.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock time.
    virtual QDateTime now() const = 0;
    // Seconds of a clock that never jumps and stops during suspend.
    virtual double monotonicSeconds() const = 0;
    // Seconds of a clock that never jumps and runs on through suspend.
    virtual double bootSeconds() const = 0;
    // A timer on the steady time of this clock, which must outlive it.
    virtual std::unique_ptr<ClockTimer> makeTimer() const = 0;

    // The real clocks of the machine.
    static Clock& system();
};

// The machine's clocks: the wall clock, CLOCK_MONOTONIC and CLOCK_BOOTTIME.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    double monotonicSeconds() const override;
    double bootSeconds() const override;
    std::unique_ptr<ClockTimer> makeTimer() const override;
};

// A clock that moves only when told to; for tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC));
    ~ManualClock() override;

    QDateTime now() const override { return m_now; }
    double monotonicSeconds() const override { return m_monotonic; }
    double bootSeconds() const override { return m_boot; }
    std::unique_ptr<ClockTimer> makeTimer() const override;

    // Moves every clock forward; timers that come due on the way fire at
    // their time, in the order of their times.
    void advance(double seconds);
    // Moves only the boot clock, as a suspend of that length does.
    void suspend(double seconds);
    // Sets the wall clock alone, as a clock change does.
    void setNow(const QDateTime& now) { m_now = now; }

private:
    friend class ManualClockTimer;

    void moveBy(double seconds);
    ManualClockTimer* nextDueTimer(double until) const;

    QDateTime m_now;
    double m_monotonic = 1000.0;
    double m_boot = 1000.0;
    mutable std::vector<ManualClockTimer*> m_timers;
};

}  // namespace kelto
