#include "core/FrameClock.h"

namespace kelto {

namespace {
constexpr double kFrameIntervalSeconds = 0.016;
}  // namespace

FrameClock::FrameClock(Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_timer(clock.makeTimer()) {
    m_timer->setPrecise(true);
    connect(m_timer.get(), &ClockTimer::timeout, this, &FrameClock::tick);
}

FrameClock::~FrameClock() = default;

void FrameClock::start(const QObject* client) {
    if (!client || !m_clients.insert(client).second)
        return;
    connect(client, &QObject::destroyed, this, [this, client] { stop(client); });
    if (!m_timer->isActive())
        m_timer->start(kFrameIntervalSeconds);
}

void FrameClock::stop(const QObject* client) {
    if (m_clients.erase(client) == 0)
        return;
    disconnect(client, &QObject::destroyed, this, nullptr);
    if (m_clients.empty())
        m_timer->stop();
}

bool FrameClock::isRunning() const { return m_timer->isActive(); }

// The next tick is asked for before this one is handed out, so a client
// that stops in its handler ends the ticking.
void FrameClock::tick() {
    m_timer->start(kFrameIntervalSeconds);
    Q_EMIT frame(m_clock.monotonicSeconds());
}

}  // namespace kelto
