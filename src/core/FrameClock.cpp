#include "core/FrameClock.h"

namespace kelto {

namespace {
constexpr int kFrameIntervalMs = 16;
}  // namespace

FrameClock::FrameClock(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT frame(m_clock.monotonicSeconds()); });
}

void FrameClock::start() {
    if (!m_timer.isActive())
        m_timer.start();
}

void FrameClock::stop() { m_timer.stop(); }

bool FrameClock::isRunning() const { return m_timer.isActive(); }

}  // namespace kelto
