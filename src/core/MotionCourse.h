#pragma once

#include "core/Easing.h"
#include "core/Spring.h"

#include <optional>

namespace kelto {

// One move of a number to its target: at once, along a timed curve or with
// a spring, after an optional delay. It is solved for any moment, knows
// neither widgets nor frames, and whoever drives it asks for the value at
// each frame's time; a retarget is a new course from the value and speed of
// the old one.
class MotionCourse {
public:
    struct Sample {
        double value = 0;
        double velocity = 0;
        bool done = false;
    };
    // A spring at rest: within `distance` of its target and slower than
    // `speed`. Without one, a spring rests once it can no longer stray more
    // than a thousandth of the way it had to go.
    struct Rest {
        double distance = 0;
        double speed = 0;
    };

    static MotionCourse instant(double from, double target, double start, double delay = 0);
    static MotionCourse curve(Easing easing, double duration, double from, double target, double start,
                              double delay = 0);
    static MotionCourse spring(const Spring& spring, double from, double velocity, double target, double start,
                               double delay = 0, std::optional<Rest> rest = std::nullopt);

    double target() const { return m_target; }
    // The value and speed at `time` (on the clock `start` was read from),
    // and whether the course has ended there.
    Sample at(double time) const;

private:
    enum class Kind { Instant, Curve, Spring };

    MotionCourse(Kind kind, double from, double velocity, double target, double start, double delay)
        : m_kind(kind), m_from(from), m_velocity(velocity), m_target(target), m_start(start), m_delay(delay) {}

    Sample curveAt(double elapsed) const;
    Sample springAt(double elapsed) const;

    Kind m_kind;
    double m_from;
    double m_velocity;
    double m_target;
    double m_start;
    double m_delay;
    Easing m_easing = Easing::Linear;
    double m_duration = 0;
    Spring m_spring;
    std::optional<Rest> m_rest;
};

}  // namespace kelto
