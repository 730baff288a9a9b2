#pragma once

#include "core/Easing.h"
#include "core/Spring.h"
#include "model/panel/NotchMotion.h"

#include <memory>

namespace kelto {

// How a value moves to a new target: at once, along a timed curve, or with
// a spring; a delay holds the start back. Each motion also names the form it
// takes when motion is reduced (by the user's setting or the desktop's):
// a spring then becomes a short ease-in-out unless told otherwise, a curve
// stays as it is.
//
//     Motion::spring(0.3, 0.84).whenReduced(Motion::easeOut(0.18))
class Motion {
public:
    enum class Kind {
        Instant,
        Curve,
        Spring,
    };

    // What a spring becomes under reduced motion when nothing else is said.
    static constexpr double kReducedSpringSeconds = 0.12;

    Motion() = default;

    static Motion instant() { return {}; }
    static Motion spring(double response, double dampingFraction) { return spring({response, dampingFraction}); }
    static Motion spring(Spring spring);
    static Motion curve(Easing easing, double seconds);
    static Motion linear(double seconds) { return curve(Easing::Linear, seconds); }
    static Motion easeIn(double seconds) { return curve(Easing::EaseIn, seconds); }
    static Motion easeOut(double seconds) { return curve(Easing::EaseOut, seconds); }
    static Motion easeInOut(double seconds) { return curve(Easing::EaseInOut, seconds); }
    // The timed curve a model-side animation names: its duration, and the
    // nearest of the standard curves to its Qt curve type.
    static Motion from(const NotchMotion::Animation& animation);

    // The same motion, starting `seconds` later.
    Motion delayed(double seconds) const;
    // The same motion with `reduced` as its form under reduced motion
    // (Motion::instant() leaves a decorative motion out).
    Motion whenReduced(const Motion& reduced) const;
    // The form to run: this one, or its reduced form when `reduceMotion`.
    Motion resolved(bool reduceMotion) const;

    Kind kind() const { return m_kind; }
    const Spring& springParameters() const { return m_spring; }
    Easing easing() const { return m_easing; }
    double duration() const { return m_duration; }
    double delay() const { return m_delay; }

    bool operator==(const Motion& other) const;

private:
    Kind m_kind = Kind::Instant;
    Spring m_spring;
    Easing m_easing = Easing::Linear;
    double m_duration = 0;
    double m_delay = 0;
    std::shared_ptr<const Motion> m_reduced;
};

}  // namespace kelto
