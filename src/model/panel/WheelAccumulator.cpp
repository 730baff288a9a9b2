/*
 * Adds up scroll travel until it reaches a page's worth, then yields one step and counts from zero
 * again. Each event is first sorted into starting, continuing or ending a count; only then does
 * its delta pass the axis test and join the sum. Phased input is held to one step by the spent
 * flag, phase-less vertical input by the time of the last step.
 */
#include "model/panel/WheelAccumulator.h"

#include <cmath>

namespace kelto {

namespace {

// Points of travel per page, and what one line of a notched wheel counts as.
constexpr double pageTravel = 70;
// After this long without input the count starts afresh.
constexpr double idleGap = 0.35;
// The least time between two phase-less vertical steps.
constexpr double verticalStepGap = 0.3;
}  // namespace

WheelAccumulator::WheelAccumulator(bool vertical) : vertical_(vertical) {}

void WheelAccumulator::reset() {
    travel_ = 0;
    spent_ = false;
    lastInput_.reset();
}

bool WheelAccumulator::restartsCount(const ScrollSample& event) const {
    return lastInput_ && event.time - *lastInput_ >= idleGap;
}

bool WheelAccumulator::onAxis(const ScrollSample& event) const {
    const double along = std::abs(vertical_ ? event.dy : event.dx);
    const double across = std::abs(vertical_ ? event.dx : event.dy);
    // Equal deltas belong to neither axis, so an event without movement adds nothing.
    return along > across;
}

bool WheelAccumulator::allowsPhaselessStep(double time) {
    if (!vertical_)
        return true;
    if (time - lastStep_ <= verticalStepGap)
        return false;
    lastStep_ = time;
    return true;
}

int WheelAccumulator::step(const ScrollSample& event) {
    if (begins(event.phase)) {
        travel_ = 0;
        spent_ = false;
    } else {
        if (restartsCount(event)) {
            travel_ = 0;
            spent_ = false;
        }
        if (event.momentum != ScrollPhase::None) {
            reset();
            return 0;
        }
    }
    if (finishes(event.phase)) {
        reset();
        return 0;
    }
    // Noted before the axis test, so off-axis input also keeps the count from going stale.
    lastInput_ = event.time;

    const bool phased = event.phase != ScrollPhase::None;
    if (phased && spent_)
        return 0;
    if (!onAxis(event))
        return 0;

    const double delta = vertical_ ? event.dy : event.dx;
    travel_ += event.precise ? delta : delta * pageTravel;
    if (std::abs(travel_) < pageTravel)
        return 0;

    if (phased) {
        spent_ = true;
    } else if (!allowsPhaselessStep(event.time)) {
        // Dropped rather than kept, so turns made during the wait don't pile up into a step once
        // it is over.
        travel_ = 0;
        return 0;
    }
    // One wheel line of -1 makes -70, which just reaches the limit and gives +1, the next page.
    const int direction = travel_ < 0 ? 1 : -1;
    travel_ = 0;
    return direction;
}
}  // namespace kelto
