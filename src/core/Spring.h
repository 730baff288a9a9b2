#pragma once

namespace kelto {

// A damped spring as a designer gives it: `response` is the period in
// seconds of the spring's undamped swing, `dampingFraction` the share of the
// damping that just stops it from overshooting. At 1 a released value comes
// to rest as fast as it can without passing its target; below 1 it swings
// past and back, above 1 it creeps in.
//
// The motion is solved exactly, not stepped, so its value at any time does
// not depend on how often it is asked.
struct Spring {
    double response = 0.5;
    double dampingFraction = 1.0;

    // Where a released value stands relative to its target, and how fast it
    // moves (per second), at one moment.
    struct State {
        double offset = 0;
        double velocity = 0;
    };

    bool operator==(const Spring&) const = default;

    // The undamped swing in radians per second: 2π / response.
    double angularFrequency() const;
    // The state `seconds` after the value was released from `start`.
    State at(double seconds, State start) const;
    // The largest distance from the target the value can still reach from
    // `state`: it never grows as the motion goes on, so a motion whose reach
    // is small has come to rest for good.
    double reach(State state) const;
};

}  // namespace kelto
