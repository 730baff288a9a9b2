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
    // Whether the timer keeps to the millisecond. Otherwise the machine's
    // event loop may move it by up to 5 % (a wait of 20 s or more to the
    // nearest whole second) so that it fires together with other timers.
    virtual void setPrecise(bool precise) = 0;

Q_SIGNALS:
    void timeout();
};

}  // namespace kelto
