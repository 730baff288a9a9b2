/*
 * Solves one move of a number for any moment. The factories share a private constructor and add
 * the fields their kind needs; at() takes off start and delay, answers the waiting time itself and
 * passes the rest to curveAt() or springAt(). No call changes the course, so times can be asked
 * for in any order.
 */
#include "core/MotionCourse.h"

#include <cmath>

namespace kelto {

namespace {

// A spring has come to rest once it can no longer stray more than this share
// of the way it had to go when it started.
constexpr double kSpringRestShare = 1e-3;
// Half the time step of the difference quotient that gives a curve's speed.
constexpr double kCurveSlopeStep = 1e-3;

}  // namespace

MotionCourse MotionCourse::instant(double from, double target, double start, double delay) {
    return MotionCourse(Kind::Instant, from, 0, target, start, delay);
}

MotionCourse MotionCourse::curve(Easing easing, double duration, double from, double target, double start,
                                 double delay) {
    MotionCourse course(Kind::Curve, from, 0, target, start, delay);
    course.m_easing = easing;
    course.m_duration = duration;
    return course;
}

MotionCourse MotionCourse::spring(const Spring& spring, double from, double velocity, double target, double start,
                                  double delay, std::optional<Rest> rest) {
    MotionCourse course(Kind::Spring, from, velocity, target, start, delay);
    course.m_spring = spring;
    course.m_rest = rest;
    return course;
}

MotionCourse::Sample MotionCourse::at(double time) const {
    const double elapsed = time - m_start - m_delay;
    // During the delay the speed is 0, even for a spring given a starting velocity.
    if (elapsed < 0)
        return {m_from, 0, false};
    switch (m_kind) {
    case Kind::Instant: return {m_target, 0, true};
    case Kind::Curve: return curveAt(elapsed);
    case Kind::Spring: return springAt(elapsed);
    }
    return {m_target, 0, true};
}

MotionCourse::Sample MotionCourse::curveAt(double elapsed) const {
    // Also catches a duration of 0, which the divisions below could not take.
    if (elapsed >= m_duration)
        return {m_target, 0, true};
    const double progress = elapsed / m_duration;
    const double distance = m_target - m_from;
    const double slope = (eased(m_easing, progress + kCurveSlopeStep) - eased(m_easing, progress - kCurveSlopeStep)) /
                         (2 * kCurveSlopeStep);
    // The slope is per unit of progress, so the duration converts it to speed: slope 1 over a
    // distance of 100 in 0.5 gives 200.
    return {m_from + distance * eased(m_easing, progress), distance * slope / m_duration, false};
}

MotionCourse::Sample MotionCourse::springAt(double elapsed) const {
    // The spring works on the offset from the target: a move from 0 to 100 starts at -100.
    const Spring::State start{m_from - m_target, m_velocity};
    const Spring::State state = m_spring.at(elapsed, start);
    // Nearness alone is not rest, since a spring swinging through its target is near it but still
    // fast.
    const bool done = m_rest ? std::abs(state.offset) < m_rest->distance && std::abs(state.velocity) < m_rest->speed
                             : m_spring.reach(state) <= kSpringRestShare * m_spring.reach(start);
    return {m_target + state.offset, state.velocity, done};
}

}  // namespace kelto
