#include "core/Spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelto {

namespace {

// Damping fractions this close to 1 take the exact critically damped form,
// where the other two forms would divide by almost nothing.
constexpr double kCriticalBand = 1e-6;

Spring::State underdamped(double omega, double zeta, double t, Spring::State start) {
    const double swing = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * t);
    const double cosine = std::cos(swing * t);
    const double sine = std::sin(swing * t);
    const double x0 = start.offset;
    const double v0 = start.velocity;
    return {decay * (x0 * cosine + (v0 + zeta * omega * x0) / swing * sine),
            decay * (v0 * cosine - (zeta * omega * v0 + omega * omega * x0) / swing * sine)};
}

Spring::State criticallyDamped(double omega, double t, Spring::State start) {
    const double decay = std::exp(-omega * t);
    const double c1 = start.offset;
    const double c2 = start.velocity + omega * c1;
    return {(c1 + c2 * t) * decay, (c2 - omega * (c1 + c2 * t)) * decay};
}

Spring::State overdamped(double omega, double zeta, double t, Spring::State start) {
    const double root = std::sqrt(zeta * zeta - 1);
    const double fast = -omega * (zeta + root);
    const double slow = -omega * (zeta - root);
    const double slowShare = (start.velocity - fast * start.offset) / (slow - fast);
    const double fastShare = start.offset - slowShare;
    const double slowPart = slowShare * std::exp(slow * t);
    const double fastPart = fastShare * std::exp(fast * t);
    return {slowPart + fastPart, slow * slowPart + fast * fastPart};
}

}  // namespace

double Spring::angularFrequency() const { return 2 * std::numbers::pi / response; }

Spring::State Spring::at(double seconds, State start) const {
    // A spring without a period is infinitely stiff: the value is home at once.
    if (!(response > 0))
        return {};
    const double t = std::max(0.0, seconds);
    const double omega = angularFrequency();
    const double zeta = std::max(0.0, dampingFraction);
    if (std::abs(zeta - 1) < kCriticalBand)
        return criticallyDamped(omega, t, start);
    if (zeta < 1)
        return underdamped(omega, zeta, t, start);
    return overdamped(omega, zeta, t, start);
}

// With the spring's equation x'' = −2ζωx' − ω²x, the sum ω²x² + x'² only ever
// falls (its rate is −4ζωx'²), so √(x² + (x'/ω)²) bounds every later offset.
double Spring::reach(State state) const {
    if (!(response > 0))
        return 0;
    return std::hypot(state.offset, state.velocity / angularFrequency());
}

}  // namespace kelto
