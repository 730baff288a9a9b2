#pragma once

#include "core/Clock.h"
#include "core/FrameClock.h"
#include "model/panel/NotchMotion.h"

#include <QEasingCurve>
#include <QObject>

#include <optional>

namespace kelto {

// A number that moves to a new target along a timed curve, for the small
// fades and scales of the kit. It ticks its own frame clock only while it
// moves; the value at a frame is computed from the monotonic time, so a late
// frame catches up instead of slowing the motion down.
class TimedValue : public QObject {
    Q_OBJECT

public:
    explicit TimedValue(qreal value, Clock& clock = Clock::system(), QObject* parent = nullptr);

    qreal value() const { return m_value; }
    qreal target() const { return m_to; }
    bool isMoving() const { return m_frames.isRunning(); }

    // Moves to `target` along `animation`; without one (or with no
    // duration) it is there at once. A new target starts from where the
    // value is now.
    void moveTo(qreal target, std::optional<NotchMotion::Animation> animation);
    // The value at the monotonic time `now`; the frame clock calls it.
    void step(double now);

Q_SIGNALS:
    void changed(qreal value);

private:
    void set(qreal value);

    Clock& m_clock;
    FrameClock m_frames;
    qreal m_value;
    qreal m_from;
    qreal m_to;
    double m_start = 0;
    double m_duration = 0;
    QEasingCurve m_curve;
};

}  // namespace kelto
