/*
 * Moves a number along a course that is sampled at the animator's times. animateTo builds the
 * course and joins the animator, step publishes each sample, and finish drops the course and
 * leaves the animator again. A course is present only while the value moves, and changed goes out
 * only from publish, so an equal value sends nothing.
 */
#include "ui/kit/MotionValue.h"

#include "ui/kit/Animator.h"

namespace kelto {

MotionValue::MotionValue(Animator& animator, qreal value, QObject* parent)
    : QObject(parent), m_animator(&animator), m_value(value), m_target(value) {}

MotionValue::~MotionValue() {
    // The animator may be destroyed first; the QPointer is then null.
    if (m_animator)
        m_animator->remove(this);
}

qreal MotionValue::velocity() const { return m_run ? m_velocity : 0; }

void MotionValue::animateTo(qreal target, const Motion& motion) {
    // A repeated target keeps the running course, even when the new motion differs.
    if (target == m_target)
        return;
    const Motion resolved = motion.resolved(m_animator && m_animator->reducesMotion());
    // An instant motion with a delay still needs a course to wait in.
    if (!m_animator || (resolved.kind() == Motion::Kind::Instant && resolved.delay() == 0)) {
        setValue(target);
        return;
    }
    const double now = m_animator->now();
    // A retarget starts where the value is now, with the speed it has.
    const MotionCourse::Sample current = m_run ? m_run->at(now) : MotionCourse::Sample{m_value, 0, true};
    m_target = target;
    m_velocity = current.velocity;
    m_run = course(resolved, current.value, current.velocity, now);
    m_animator->add(this);
}

void MotionValue::setValue(qreal value) {
    m_target = value;
    if (m_run)
        finish();
    publish(value);
}

void MotionValue::step(double time) {
    if (!m_run)
        return;
    const MotionCourse::Sample now = m_run->at(time);
    m_velocity = now.velocity;
    if (now.done) {
        // Ends the run before the signals go out, so a slot may already start a new move. The
        // target itself is published, not the last sample.
        finish();
        publish(m_target);
        Q_EMIT settled();
        return;
    }
    publish(now.value);
}

MotionCourse MotionValue::course(const Motion& motion, qreal from, qreal velocity, double start) const {
    switch (motion.kind()) {
    case Motion::Kind::Curve:
        return MotionCourse::curve(motion.easing(), motion.duration(), from, m_target, start, motion.delay());
    case Motion::Kind::Spring:
        return MotionCourse::spring(motion.springParameters(), from, velocity, m_target, start, motion.delay());
    case Motion::Kind::Instant: break;
    }
    return MotionCourse::instant(from, m_target, start, motion.delay());
}

void MotionValue::finish() {
    m_run.reset();
    m_velocity = 0;
    if (m_animator)
        m_animator->remove(this);
}

void MotionValue::publish(qreal value) {
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT changed(value);
}

}  // namespace kelto
