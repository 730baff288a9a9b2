#pragma once

#include "core/Clock.h"

#include <QObject>

#include <memory>
#include <set>

namespace kelto {

// The frame ticker of the program's animations: about 60 frames a second,
// and only while at least one client has asked for frames, so nothing ticks
// while nothing moves. Each frame carries the monotonic time of its tick in
// seconds. The ticks run on the clock's timer, so a ManualClock drives them
// in virtual time.
class FrameClock : public QObject {
    Q_OBJECT

public:
    explicit FrameClock(Clock& clock, QObject* parent = nullptr);
    ~FrameClock() override;

    // Ticks for `client` until it stops, or until it is destroyed; asking
    // twice counts once.
    void start(const QObject* client);
    // Drops `client`'s request; the ticks end with the last request.
    void stop(const QObject* client);
    bool isRunning() const;

Q_SIGNALS:
    void frame(double mediaTime);

private:
    void tick();

    Clock& m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    std::set<const QObject*> m_clients;
};

}  // namespace kelto
