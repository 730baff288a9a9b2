#include "ui/kit/MotionValue.h"

#include "ui/kit/Animator.h"

#include <cmath>

namespace kelto {

namespace {

// A spring has come to rest once it can no longer stray more than this share
// of the way it had to go when it started.
constexpr double kSpringRestShare = 1e-3;
// Half the time step of the difference quotient that gives a curve's speed.
constexpr double kCurveSlopeStep = 1e-3;

}  // namespace

MotionValue::MotionValue(Animator& animator, qreal value, QObject* parent)
    : QObject(parent), m_animator(&animator), m_value(value), m_target(value) {}

MotionValue::~MotionValue() {
    if (m_animator)
        m_animator->remove(this);
}

qreal MotionValue::velocity() const { return m_run ? m_velocity : 0; }

void MotionValue::animateTo(qreal target, const Motion& motion) {
    if (target == m_target)
        return;
    const Motion resolved = motion.resolved(m_animator && m_animator->reducesMotion());
    if (!m_animator || (resolved.kind() == Motion::Kind::Instant && resolved.delay() == 0)) {
        setValue(target);
        return;
    }
    const double now = m_animator->now();
    // A retarget starts where the value is now, with the speed it has.
    const Sample current = m_run ? sample(*m_run, now) : Sample{m_value, 0, true};
    m_target = target;
    m_velocity = current.velocity;
    m_run = Run{resolved, current.value, current.velocity, now};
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
    const Sample now = sample(*m_run, time);
    m_velocity = now.velocity;
    if (now.done) {
        finish();
        publish(m_target);
        Q_EMIT settled();
        return;
    }
    publish(now.value);
}

MotionValue::Sample MotionValue::sample(const Run& run, double time) const {
    const double elapsed = time - run.start - run.motion.delay();
    if (elapsed < 0)
        return {run.from, 0, false};
    switch (run.motion.kind()) {
    case Motion::Kind::Instant: return {m_target, 0, true};
    case Motion::Kind::Curve: return curveSample(run, elapsed);
    case Motion::Kind::Spring: return springSample(run, elapsed);
    }
    return {m_target, 0, true};
}

MotionValue::Sample MotionValue::springSample(const Run& run, double elapsed) const {
    const Spring& spring = run.motion.springParameters();
    const Spring::State start{run.from - m_target, run.velocity};
    const Spring::State state = spring.at(elapsed, start);
    const bool done = spring.reach(state) <= kSpringRestShare * spring.reach(start);
    return {m_target + state.offset, state.velocity, done};
}

MotionValue::Sample MotionValue::curveSample(const Run& run, double elapsed) const {
    const double duration = run.motion.duration();
    if (elapsed >= duration)
        return {m_target, 0, true};
    const double progress = elapsed / duration;
    const Easing easing = run.motion.easing();
    const qreal distance = m_target - run.from;
    const double slope = (eased(easing, progress + kCurveSlopeStep) - eased(easing, progress - kCurveSlopeStep))
                         / (2 * kCurveSlopeStep);
    return {run.from + distance * eased(easing, progress), distance * slope / duration, false};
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
