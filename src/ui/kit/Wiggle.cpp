/*
 * Passes frame clock ticks on as rocked() while rocking is switched on. follow() does the
 * switching, and two static helpers turn a seed, a width and a time into an angle, and an angle
 * into a transform.
 */
#include "ui/kit/Wiggle.h"

#include "core/FrameClock.h"
#include "ui/kit/Animator.h"

#include <QtMath>

namespace kelto {

Wiggle::Wiggle(Animator& animator, QObject* parent)
    : QObject(parent), m_animator(animator), m_frames(animator.frames()) {
    if (m_frames)
        connect(m_frames, &FrameClock::frame, this, &Wiggle::frame);
}

// The frame clock lets go of a destroyed wiggle by itself.
Wiggle::~Wiggle() = default;

void Wiggle::follow(bool wanted) { setRocking(wanted && m_frames && !m_animator.reducesMotion()); }

void Wiggle::frame(double seconds) {
    if (!m_rocking)
        return;
    // Asked on every frame, so rocking ends when reduced motion is turned on midway; it resumes
    // only through another follow().
    if (m_animator.reducesMotion()) {
        setRocking(false);
        return;
    }
    Q_EMIT rocked(seconds);
}

void Wiggle::setRocking(bool rocking) {
    if (rocking == m_rocking)
        return;
    m_rocking = rocking;
    if (m_frames) {
        if (rocking)
            m_frames->start(this);
        else
            m_frames->stop(this);
    }
    Q_EMIT rockingChanged(rocking);
}

qreal Wiggle::angleDegrees(int seed, qreal width, double seconds) {
    // Widened before qAbs(), since the lowest int has no positive counterpart in its own type.
    const qint64 s = qAbs(qint64(seed));
    // Wider items tilt less: 1.4 degrees up to width 60, 1 degree at 84, and 0.3 from 280 on.
    const qreal amplitude = width <= 60 ? 1.4 : qMax(0.3, 84 / width);
    // Neighbouring seeds get different periods and phases, so they do not rock in step; seed 7 has
    // a period of 0.284 seconds and phase 0.
    const double period = 0.26 + 0.012 * (s % 5);
    const double phase = 0.9 * (s % 7);
    return amplitude * std::sin(phase + 2 * M_PI * seconds / period);
}

QTransform Wiggle::turn(QPointF pivot, qreal degrees) {
    QTransform transform;
    transform.translate(pivot.x(), pivot.y());
    transform.rotate(degrees);
    transform.translate(-pivot.x(), -pivot.y());
    return transform;
}

}  // namespace kelto
