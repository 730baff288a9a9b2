#pragma once

#include "core/Clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kelto {

// A value re-read every `interval` seconds while started: the read is
// handed a delivery to call once, on the main thread, when its value is in
// (the reads themselves run off the main thread or wait for a service).
// `changed` is called only when a delivered value differs from the one held
// (absent and present differ), so an unchanged reading redraws nothing. The
// value is kept across stop and start for as long as the object lives; the
// next read is timed from the delivery of the last, so reads never pile up.
// Main thread only.
template <class T>
class PolledReading {
public:
    using Deliver = std::function<void(std::optional<T>)>;
    using Read = std::function<void(Deliver)>;

    PolledReading(const Clock& clock, double interval, Read read, std::function<void()> changed)
        : m_timer(clock.makeTimer()),
          m_interval(interval),
          m_read(std::move(read)),
          m_changed(std::move(changed)),
          m_alive(std::make_shared<bool>(true)) {
        QObject::connect(m_timer.get(), &ClockTimer::timeout, [this] { readNow(); });
    }
    ~PolledReading() { *m_alive = false; }
    PolledReading(const PolledReading&) = delete;
    PolledReading& operator=(const PolledReading&) = delete;

    // Reads at once, then every interval until stop(); again while running
    // changes nothing.
    void start() {
        if (m_running)
            return;
        m_running = true;
        readNow();
    }
    void stop() {
        m_running = false;
        m_timer->stop();
    }
    bool isRunning() const { return m_running; }

    // None until the first read has delivered a value.
    const std::optional<T>& value() const { return m_value; }

private:
    void readNow() {
        if (m_reading || !m_running)
            return;
        m_reading = true;
        std::weak_ptr<bool> alive = m_alive;
        m_read([this, alive](std::optional<T> result) {
            if (alive.expired())
                return;
            delivered(std::move(result));
        });
    }

    void delivered(std::optional<T> result) {
        m_reading = false;
        if (result != m_value) {
            m_value = std::move(result);
            if (m_changed)
                m_changed();
        }
        if (m_running)
            m_timer->start(m_interval);
    }

    std::unique_ptr<ClockTimer> m_timer;
    double m_interval;
    Read m_read;
    std::function<void()> m_changed;
    std::shared_ptr<bool> m_alive;
    std::optional<T> m_value;
    bool m_running = false;
    bool m_reading = false;
};

}  // namespace kelto
