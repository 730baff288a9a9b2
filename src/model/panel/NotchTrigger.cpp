/*
 * Brings the two fractions of a trigger zone into range independently, so a bad span leaves a good
 * depth untouched.
 */
#include "model/panel/NotchTrigger.h"

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal smallestFraction = 0.3;
constexpr qreal largestFraction = 1.0;

qreal clampedFraction(qreal fraction) {
    // std::clamp would hand a NaN straight back, as comparisons with it are false.
    if (std::isnan(fraction))
        return largestFraction;
    return std::clamp(fraction, smallestFraction, largestFraction);
}

}  // namespace

NotchTrigger NotchTrigger::clamped(qreal span, qreal depth) {
    return {clampedFraction(span), clampedFraction(depth)};
}

}  // namespace kelto
