/*
 * Builds motions as small values: the factories fill one in, while delayed and whenReduced return
 * changed copies. A reduced form is held through a shared pointer to a const motion, so copies can
 * share it. It never has a reduced form of its own, so resolving takes one step.
 */
#include "ui/kit/Motion.h"

#include <algorithm>
#include <utility>

namespace kelto {

Motion Motion::spring(Spring spring) {
    Motion motion;
    motion.m_kind = Kind::Spring;
    motion.m_spring = spring;
    motion.m_reduced = std::make_shared<const Motion>(easeInOut(kReducedSpringSeconds));
    return motion;
}

Motion Motion::curve(Easing easing, double seconds) {
    Motion motion;
    motion.m_kind = Kind::Curve;
    motion.m_easing = easing;
    motion.m_duration = std::max(0.0, seconds);
    return motion;
}

Motion Motion::from(const NotchMotion::Animation& animation) {
    // Milliseconds become seconds: an OutCubic of 180 ms gives easeOut(0.18).
    const double seconds = animation.durationMs / 1000.0;
    switch (animation.curve) {
    case QEasingCurve::Linear:
        return linear(seconds);
    case QEasingCurve::InQuad:
    case QEasingCurve::InCubic:
    case QEasingCurve::InSine:
        return easeIn(seconds);
    case QEasingCurve::OutQuad:
    case QEasingCurve::OutCubic:
    case QEasingCurve::OutSine:
        return easeOut(seconds);
    default:
        return easeInOut(seconds);
    }
}

Motion Motion::delayed(double seconds) const {
    Motion motion = *this;
    // Delays this form only; a reduced form keeps its own delay.
    motion.m_delay = std::max(0.0, seconds);
    return motion;
}

Motion Motion::whenReduced(const Motion& reduced) const {
    Motion form = reduced;
    // Drops the nested form, such as the one a spring brings along, so the chain stays one deep.
    form.m_reduced.reset();
    Motion motion = *this;
    motion.m_reduced = std::make_shared<const Motion>(std::move(form));
    return motion;
}

Motion Motion::resolved(bool reduceMotion) const {
    if (!reduceMotion || !m_reduced)
        return *this;
    return *m_reduced;
}

bool Motion::operator==(const Motion& other) const {
    // Compares by content when the pointers differ, so two springs built alike are equal.
    const bool sameReduced = m_reduced == other.m_reduced
                             || (m_reduced && other.m_reduced && *m_reduced == *other.m_reduced);
    return m_kind == other.m_kind && m_spring == other.m_spring && m_easing == other.m_easing
           && m_duration == other.m_duration && m_delay == other.m_delay && sameReduced;
}

}  // namespace kelto
