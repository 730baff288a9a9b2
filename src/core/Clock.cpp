/*
 * Supplies time and timers in two forms: one reads the machine's clocks and runs timers on the Qt
 * event loop, the other holds its time in plain numbers. In the manual form each timer enters
 * itself in its clock's list, and advance() repeatedly picks the earliest due timer, moves the
 * clocks to its time and fires it. The list holds bare pointers, so whichever of clock and timer
 * goes first unhooks itself from the other.
 */
#include "core/Clock.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace kelto {

namespace {
double readClock(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The machine's steady clock and the event loop's timers agree.
class EventLoopTimer final : public ClockTimer {
public:
    EventLoopTimer() {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
    }
    // Rounds up to whole milliseconds so a wait is not cut short: 0.0004 s becomes 1 ms, not 0. A
    // negative wait counts as 0.
    void start(double seconds) override { m_timer.start(int(std::ceil(std::max(0.0, seconds) * 1000))); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    void setPrecise(bool precise) override { m_timer.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer); }

private:
    QTimer m_timer;
};
}  // namespace

// A timer that fires when its clock is advanced past its time.
class ManualClockTimer final : public ClockTimer {
public:
    explicit ManualClockTimer(const ManualClock& clock) : m_clock(&clock) { clock.m_timers.push_back(this); }
    ~ManualClockTimer() override {
        if (m_clock)
            std::erase(m_clock->m_timers, this);
    }
    void start(double seconds) override {
        m_due = (m_clock ? m_clock->monotonicSeconds() : 0) + std::max(0.0, seconds);
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    // Always precise: it fires at its time exactly.
    void setPrecise(bool) override {}

    double due() const { return m_due; }
    void detach() { m_clock = nullptr; }
    void fire() {
        // Cleared before the signal, so a slot that calls start() again leaves the timer active.
        m_active = false;
        Q_EMIT timeout();
    }

private:
    const ManualClock* m_clock;
    double m_due = 0;
    bool m_active = false;
};

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTimeUtc(); }
double SystemClock::monotonicSeconds() const { return readClock(CLOCK_MONOTONIC); }
double SystemClock::bootSeconds() const { return readClock(CLOCK_BOOTTIME); }
std::unique_ptr<ClockTimer> SystemClock::makeTimer() const { return std::make_unique<EventLoopTimer>(); }

ManualClock::ManualClock(QDateTime start) : m_now(std::move(start)) {}

ManualClock::~ManualClock() {
    for (ManualClockTimer* timer : m_timers)
        timer->detach();
}

std::unique_ptr<ClockTimer> ManualClock::makeTimer() const { return std::make_unique<ManualClockTimer>(*this); }

// From 1000 with timers due at 1002 and 1005, advance(10) moves 2, fires, moves 3, fires, then
// moves the last 5. A timer restarted by its slot fires again if its new time is still within
// `until`.
void ManualClock::advance(double seconds) {
    const double until = m_monotonic + seconds;
    double remaining = seconds;
    // A timer's own timeout may start timers again; each is looked up anew.
    while (ManualClockTimer* timer = nextDueTimer(until)) {
        const double step = std::max(0.0, timer->due() - m_monotonic);
        moveBy(step);
        remaining -= step;
        timer->fire();
    }
    moveBy(remaining);
}

ManualClockTimer* ManualClock::nextDueTimer(double until) const {
    ManualClockTimer* next = nullptr;
    for (ManualClockTimer* timer : m_timers) {
        // The strict comparison lets the timer created first win when two are due at the same
        // time.
        if (timer->isActive() && timer->due() <= until && (!next || timer->due() < next->due()))
            next = timer;
    }
    return next;
}

void ManualClock::moveBy(double seconds) {
    m_now = m_now.addMSecs(qint64(seconds * 1000.0));
    m_monotonic += seconds;
    m_boot += seconds;
}

// Steady time stands still here, so pending timers come no closer to firing.
void ManualClock::suspend(double seconds) {
    m_now = m_now.addMSecs(qint64(seconds * 1000.0));
    m_boot += seconds;
}

}  // namespace kelto
