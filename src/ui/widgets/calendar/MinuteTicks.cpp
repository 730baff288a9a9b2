/*
 * Arms a timer for the next full minute at each firing, measured anew from the clock so that
 * delays do not add up.
 */
#include "ui/widgets/calendar/MinuteTicks.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"

#include <QDateTime>

namespace kelto {

MinuteTicks::MinuteTicks(const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_timer(clock.makeTimer()) {
    connect(m_timer.get(), &ClockTimer::timeout, this, &MinuteTicks::fire);
}

MinuteTicks::~MinuteTicks() = default;

void MinuteTicks::start() { fire(); }

void MinuteTicks::stop() { m_timer->stop(); }

bool MinuteTicks::isRunning() const { return m_timer->isActive(); }

void MinuteTicks::fire() {
    const qint64 intoMinute = m_clock.now().toMSecsSinceEpoch() % 60'000;
    m_timer->setPrecise(true);
    // At 42.5 seconds past the minute this waits 17.5 seconds; exactly on the minute it waits 60.
    m_timer->start(double(60'000 - intoMinute) / 1000.0);
    // Emitted after the timer is armed, so a slot that calls stop has the last word.
    Q_EMIT tick();
}

}  // namespace kelto
