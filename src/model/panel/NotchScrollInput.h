#pragma once

#include "model/panel/NotchDisplayCoordinates.h"
#include "model/panel/NotchScrollOwnership.h"
#include "model/panel/ScrollSample.h"

#include <QList>
#include <QPointF>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace kelto {

// Decides, per gesture, whether scroll input belongs to the notch. While
// running, the panel hands it every wheel event over its windows; events of a
// gesture the notch owns are swallowed and passed to `receive`, which posts a
// tagged copy back into the application for the paging logic and the views.
// A gesture that starts over the notch stays with it until its momentum ends,
// even when the pointer leaves; one that starts elsewhere never reaches it.
class NotchScrollInput {
public:
    // Whether a y-up screen point lies over the notch.
    std::function<bool(QPointF)> contains = [](QPointF) { return false; };
    // Whether the notch may take scroll gestures now.
    std::function<bool()> permitted = [] { return false; };
    // Takes a claimed event with its y-up screen point.
    std::function<void(const ScrollSample&, QPointF)> receive = [](const ScrollSample&, QPointF) {};

    // Starts taking events; true when running afterwards. X11 needs no
    // accessibility permission for this, so it always succeeds.
    bool start();
    // Stops taking events and forgets the current gesture.
    void stop();
    bool isRunning() const { return running_; }

    // The decision for one wheel event at `location` (Qt global coordinates,
    // y down), converted through `screens`. True means swallow it.
    bool consume(const ScrollSample& event, QPointF location, const QList<DisplayBounds>& screens);

    const NotchScrollOwnership& ownership() const { return ownership_; }

    // Marks the copies posted back into the application: the ASCII bytes
    // "KELTOSWP", first letter in the most significant byte.
    static constexpr quint64 tag = 0x4B454C544F535750ULL;
    // True only for an event carrying exactly the tag.
    static bool isQueued(std::optional<quint64> tagValue);

private:
    bool consumeMomentum(const ScrollSample& event, QPointF point);
    bool consumePhased(const ScrollSample& event, QPointF point);
    bool isInside(QPointF point) const;
    bool isPermitted() const;
    bool take(const ScrollSample& event, QPointF point);

    NotchScrollOwnership ownership_;
    bool running_ = false;
};

}  // namespace kelto
