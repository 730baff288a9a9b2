/*
 * Routes each wheel event by who owns its gesture. Plain wheel steps are judged singly by pointer
 * position, while phased and momentum events follow the owner held in ownership_, which is decided
 * when a gesture begins. Claimed events leave through take().
 */
#include "model/panel/NotchScrollInput.h"

namespace kelto {

namespace {

// A phased event this long after the previous one starts a new decision.
constexpr double ownershipGap = 0.35;

bool isPlainWheel(const ScrollSample& event) {
    return !event.precise && event.phase == ScrollPhase::None && event.momentum == ScrollPhase::None;
}
}  // namespace

bool NotchScrollInput::start() {
    running_ = true;
    return true;
}

void NotchScrollInput::stop() {
    running_ = false;
    ownership_.reset();
}

bool NotchScrollInput::isQueued(std::optional<quint64> tagValue) {
    return tagValue == tag;
}

bool NotchScrollInput::isInside(QPointF point) const {
    // An unset function counts as a no; calling an empty std::function would throw.
    return contains && contains(point);
}

bool NotchScrollInput::isPermitted() const {
    return permitted && permitted();
}

bool NotchScrollInput::take(const ScrollSample& event, QPointF point) {
    if (receive)
        receive(event, point);
    // The event counts as claimed even with no receiver set.
    return true;
}

bool NotchScrollInput::consume(const ScrollSample& event, QPointF location, const QList<DisplayBounds>& screens) {
    if (!isPermitted()) {
        // Losing permission drops the claim, so momentum left over from that gesture stays
        // unclaimed if permission returns.
        ownership_.reset();
        return false;
    }
    const QPointF point = NotchDisplayCoordinates::appKitPoint(location, screens);
    const bool inside = isInside(point);

    if (isPlainWheel(event)) {
        ownership_.reset();
        return inside && take(event, point);
    }
    if (begins(event.phase)) {
        ownership_.owner = inside;
        return consumePhased(event, point);
    }
    if (event.momentum != ScrollPhase::None)
        return consumeMomentum(event, point);

    // With the last phased event at 10.0 s, one at 10.3 s keeps the owner, while one at 10.4 s
    // clears it and the position decides again.
    if (ownership_.lastTime && event.time - *ownership_.lastTime > ownershipGap)
        ownership_.owner.reset();
    // A precise event without phases follows the current owner, or else its position, and records
    // neither owner nor time.
    if (event.phase == ScrollPhase::None)
        return ownership_.owner.value_or(inside) && take(event, point);
    if (!ownership_.owner)
        ownership_.owner = inside;
    return consumePhased(event, point);
}

// Momentum follows whoever owned the gesture and never decides anew.
bool NotchScrollInput::consumeMomentum(const ScrollSample& event, QPointF point) {
    const bool owned = ownership_.owner == true;
    if (finishes(event.momentum))
        ownership_.reset();
    return owned && take(event, point);
}

// Records the phased event; the owner decided by the caller takes it.
bool NotchScrollInput::consumePhased(const ScrollSample& event, QPointF point) {
    const bool owned = ownership_.owner == true;
    ownership_.lastTime = event.time;
    // Only a cancel clears the claim here; an ended phase keeps it for the momentum that may
    // follow. The owner was read beforehand, so the cancelling event still reaches it.
    if (event.phase == ScrollPhase::Cancelled)
        ownership_.reset();
    return owned && take(event, point);
}
}  // namespace kelto
