#pragma once

#include <QObject>

namespace kelto {

// A single-shot timer on a Clock's steady time: the machine's clocks run it
// on the event loop, a ManualClock fires it when advanced past its time.
class ClockTimer : public QObject {
    Q_OBJECT

public:
    // Fires timeout() once, `seconds` from now; a pending start is replaced.
    virtual void start(double seconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void timeout();
};

}  // namespace kelto
