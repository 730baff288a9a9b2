#pragma once

#include "model/panel/ScrollPhase.h"

#include <QList>
#include <QPair>
#include <QPointF>

#include <optional>

namespace kelto {

// Recognises a two-finger sideways swipe over the open card and turns it into
// drag actions for the page strip: the strip follows the fingers, and the
// release hands over a velocity so it lands on the previous, same or next
// page. A gesture locks to one axis once its deltas sum to 4 points and one
// axis leads the other two to one (or, wavering, after 16 points, to the
// larger one); one locked vertically is left alone until it ends.
struct NotchSwipeGesture {
    struct Action {
        // Move: value is the swipe's total travel in points. End: value is the
        // release velocity in points per second. Begin: no value.
        enum class Kind { Move, End, Begin };
        Kind kind;
        double value = 0;

        bool operator==(const Action&) const = default;
    };

    struct Result {
        // The event belongs to a sideways swipe or its momentum and must not
        // be handled otherwise.
        bool claimed = false;
        QList<Action> actions;  // applied in order
    };

    std::optional<bool> sideways;  // absent while the axis is undecided
    QPointF lean;                  // deltas summed while the axis is undecided
    bool swiping = false;          // a sideways swipe drives the strip
    double travel = 0;             // horizontal points since the swipe began
    QList<QPair<double, double>> samples;  // recent (time, travel) readings
    bool ownsMomentum = false;     // the momentum that follows is swallowed
    std::optional<double> lastTime;  // absent while no gesture is in progress

    // Deltas in points, the event's phase and momentum phase, its time in
    // seconds, and whether the card is open.
    Result handle(double dx, double dy, ScrollPhase phase, ScrollPhase momentum, double time, bool open);

    // Lands a gesture whose ended event never came: called once 0.35 s have
    // passed without events. A momentum stream that may still follow a swipe
    // is swallowed. Does nothing while no gesture is in progress.
    Result expire();

    // Ends any swipe at once (the strip lands by position alone) and forgets
    // the gesture, including any claim on momentum.
    Result cancel();

    bool inProgress() const { return lastTime.has_value(); }

    // Clears the axis, lean, swipe, travel and samples; lastTime and
    // ownsMomentum are left to the caller.
    void reset();

private:
    Result handleMomentum(double dx, ScrollPhase phase, ScrollPhase momentum, double time);
    Result finish(double dx, ScrollPhase phase, double time, Result result);
    Result decideAxis(double dx, double dy, double time, Result result);
    void restart(Result& result);
    void release(double dx, double time, bool cancelled, Result& result);
    void record(double dx, double time);
    double sampleVelocity(double time) const;
};

}  // namespace kelto
