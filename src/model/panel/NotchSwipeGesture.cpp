#include "model/panel/NotchSwipeGesture.h"

#include <cmath>

namespace kelto {

namespace {

using Action = NotchSwipeGesture::Action;

// A gesture silent for this long is over.
constexpr double staleGap = 0.35;
// Deltas must sum to this length before the axis is chosen, and then one
// axis must lead the other by this factor: a start that wavers between the
// two (a diagonal first touch) waits until the fingers show their way.
constexpr double axisLockDistance = 4;
constexpr double axisLead = 2;
// A gesture still undecided after this length goes to the larger axis, the
// vertical one on a tie, so a list under the fingers keeps scrolling.
constexpr double axisForceDistance = 16;
// The release velocity is measured over about this window.
constexpr double velocityWindow = 0.1;

Action move(double travel) {
    return {Action::Kind::Move, travel};
}

Action end(double velocity) {
    return {Action::Kind::End, velocity};
}

Action begin() {
    return {Action::Kind::Begin, 0};
}
}  // namespace

void NotchSwipeGesture::reset() {
    sideways.reset();
    lean = QPointF();
    swiping = false;
    travel = 0;
    samples.clear();
}

NotchSwipeGesture::Result NotchSwipeGesture::cancel() {
    Result result;
    result.claimed = swiping;
    if (swiping)
        result.actions.append(end(0));
    reset();
    lastTime.reset();
    ownsMomentum = false;
    return result;
}

NotchSwipeGesture::Result NotchSwipeGesture::expire() {
    if (!inProgress())
        return {};
    const bool wasSwiping = swiping;
    Result result = cancel();
    ownsMomentum = wasSwiping;
    return result;
}

NotchSwipeGesture::Result NotchSwipeGesture::handle(double dx, double dy, ScrollPhase phase,
                                                     ScrollPhase momentum, double time, bool open) {
    if (!open)
        return cancel();

    Result result;
    if (begins(phase)) {
        restart(result);
    } else if (momentum != ScrollPhase::None) {
        return handleMomentum(dx, phase, momentum, time);
    } else if (!lastTime) {
        ownsMomentum = false;
    } else if (time >= *lastTime + staleGap) {
        restart(result);
    }
    lastTime = time;

    if (finishes(phase))
        return finish(dx, phase, time, result);
    if (!sideways)
        return decideAxis(dx, dy, time, result);
    if (swiping && dx != 0) {
        record(dx, time);
        result.actions.append(move(travel));
    }
    result.claimed = swiping;
    return result;
}

void NotchSwipeGesture::restart(Result& result) {
    if (swiping)
        result.actions.append(end(0));
    reset();
    ownsMomentum = false;
}

NotchSwipeGesture::Result NotchSwipeGesture::handleMomentum(double dx, ScrollPhase phase, ScrollPhase momentum,
                                                            double time) {
    Result result;
    if (swiping) {
        // The fingers lifted without an ended event: release here.
        const bool cancelled = phase == ScrollPhase::Cancelled || momentum == ScrollPhase::Cancelled;
        release(phase == ScrollPhase::Ended ? dx : 0, time, cancelled, result);
        ownsMomentum = true;
        result.claimed = true;
    } else {
        result.claimed = ownsMomentum;
    }
    reset();
    lastTime.reset();
    if (finishes(momentum))
        ownsMomentum = false;
    return result;
}

NotchSwipeGesture::Result NotchSwipeGesture::finish(double dx, ScrollPhase phase, double time, Result result) {
    const bool cancelled = phase == ScrollPhase::Cancelled;
    if (swiping) {
        release(dx, time, cancelled, result);
        ownsMomentum = !cancelled;
    } else {
        ownsMomentum = false;
    }
    result.claimed = swiping;
    reset();
    lastTime.reset();
    return result;
}

NotchSwipeGesture::Result NotchSwipeGesture::decideAxis(double dx, double dy, double time, Result result) {
    lean += QPointF(dx, dy);
    const double length = std::hypot(lean.x(), lean.y());
    const double across = std::abs(lean.x());
    const double down = std::abs(lean.y());
    const bool leads = across >= axisLead * down || down >= axisLead * across;
    if (length < axisLockDistance || (!leads && length < axisForceDistance))
        return result;
    sideways = across > down;
    if (*sideways) {
        swiping = true;
        travel = lean.x();
        samples = {{time, lean.x()}};
        result.actions.append(begin());
        result.actions.append(move(lean.x()));
    }
    result.claimed = swiping;
    return result;
}

void NotchSwipeGesture::release(double dx, double time, bool cancelled, Result& result) {
    if (dx != 0) {
        record(dx, time);
        result.actions.append(move(travel));
    }
    result.actions.append(end(cancelled ? 0 : sampleVelocity(time)));
}

void NotchSwipeGesture::record(double dx, double time) {
    travel += dx;
    samples.append({time, travel});
    // Keep one reading from before the window as the base of the velocity.
    while (samples.size() > 2 && time - samples.at(1).first > velocityWindow)
        samples.removeFirst();
}

double NotchSwipeGesture::sampleVelocity(double time) const {
    if (samples.isEmpty())
        return 0;
    const QPair<double, double>& oldest = samples.first();
    const QPair<double, double>& newest = samples.last();
    if (time - newest.first > velocityWindow || time <= oldest.first)
        return 0;
    return (newest.second - oldest.second) / (time - oldest.first);
}
}  // namespace kelto
