/*
 * Moves a number to a target over time, frame by frame. moveTo() records the start value, start
 * time and duration and starts the frame clock; each tick computes the value from those and the
 * last one stops the clock.
 */
#include "ui/kit/TimedValue.h"

namespace kelto {

TimedValue::TimedValue(qreal value, Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_frames(clock), m_value(value), m_from(value), m_to(value) {
    connect(&m_frames, &FrameClock::frame, this, &TimedValue::step);
}

void TimedValue::moveTo(qreal target, std::optional<NotchMotion::Animation> animation) {
    // Asking again for the target already under way must not restart the curve.
    if (target == m_to && (isMoving() || m_value == target))
        return;
    m_to = target;
    if (!animation || animation->durationMs <= 0) {
        m_frames.stop(this);
        set(target);
        return;
    }
    m_from = m_value;
    m_start = m_clock.monotonicSeconds();
    m_duration = animation->durationMs / 1000.0;
    m_curve = QEasingCurve(animation->curve);
    m_frames.start(this);
}

void TimedValue::step(double now) {
    if (!isMoving())
        return;
    const double progress = (now - m_start) / m_duration;
    if (progress >= 1) {
        // Stopped before the last value is announced, so a listener that calls moveTo() from
        // changed() does not have its new motion stopped here.
        m_frames.stop(this);
        set(m_to);
        return;
    }
    set(m_from + (m_to - m_from) * m_curve.valueForProgress(std::max(0.0, progress)));
}

void TimedValue::set(qreal value) {
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT changed(value);
}

}  // namespace kelto
