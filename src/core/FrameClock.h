#pragma once

#include "core/Clock.h"

#include <QObject>
#include <QTimer>

namespace kelto {

// The frame ticker of the program's animations: about 60 frames a second,
// and only between start() and stop(), so nothing ticks while nothing moves.
// Each frame carries the monotonic time of its tick in seconds.
class FrameClock : public QObject {
    Q_OBJECT

public:
    explicit FrameClock(Clock& clock = Clock::system(), QObject* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const;

Q_SIGNALS:
    void frame(double mediaTime);

private:
    Clock& m_clock;
    QTimer m_timer;
};

}  // namespace kelto
