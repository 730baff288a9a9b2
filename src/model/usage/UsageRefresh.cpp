/*
 * Runs usage rounds one at a time and repeats them through a timer. A read during a round queues
 * its callback and sets a flag; however many arrive, one further round answers them all. The loop
 * restarts its timer from such a callback, so the interval counts from the end of a round.
 */
#include "model/usage/UsageRefresh.h"

#include "core/Clock.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace kelto {

UsageRefresh::UsageRefresh(const Clock& clock, Round round, QObject* parent)
    : QObject(parent), m_clock(clock), m_round(std::move(round)), m_timer(clock.makeTimer()) {
    connect(m_timer.get(), &ClockTimer::timeout, this, &UsageRefresh::runLoop);
}

UsageRefresh::~UsageRefresh() = default;

void UsageRefresh::read(std::function<void()> then) {
    if (then)
        m_waiters.append(std::move(then));
    if (m_roundRunning) {
        m_readAgain = true;
        return;
    }
    startRound();
}

void UsageRefresh::startRound() {
    m_roundRunning = true;
    m_readAgain = false;
    QPointer<UsageRefresh> self(this);
    // Emptying the member list ties these waiters to this round; callbacks added meanwhile wait
    // for the next.
    m_round([self, waiters = std::exchange(m_waiters, {})](const QList<ProviderStatus>& found) {
        if (!self)
            return;
        self->m_roundRunning = false;
        self->m_readings = found;
        self->m_readAt = self->m_clock.now();
        Q_EMIT self->readingsChanged();
        for (const std::function<void()>& waiter : waiters)
            waiter();
        // A waiter may have deleted this object or started a round through read(), so both are
        // checked again.
        if (self && self->m_readAgain && !self->m_roundRunning)
            self->startRound();
    });
}

void UsageRefresh::begin(double interval) {
    if (m_looping && interval == m_interval)
        return;
    stop();
    m_interval = interval;
    m_looping = true;
    double delay = 0;
    if (m_readAt.isValid()) {
        const double since = double(m_readAt.msecsTo(m_clock.now())) / 1000;
        // With an interval of 60, a reading 50 seconds old leaves 10 seconds to wait; one 70
        // seconds old would give -10 and so waits 0.6.
        delay = std::max(loopStartDelay, interval - since);
    }
    m_timer->start(delay);
}

void UsageRefresh::stop() {
    m_timer->stop();
    m_looping = false;
    m_interval = 0;
    // A reading still under way must not re-arm a stopped or replaced loop.
    ++m_loopGeneration;
}

void UsageRefresh::runLoop() {
    const quint64 loop = m_loopGeneration;
    read([this, loop] {
        if (loop == m_loopGeneration && m_looping)
            m_timer->start(m_interval);
    });
}

}  // namespace kelto
