/*
 * Judges pointer movement against a trigger zone and turns the open-delay setting into
 * milliseconds. Both tests keep no state and widen the zone by one unit across the edge.
 */
#include "model/panel/NotchHover.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "model/panel/NotchEdge.h"

#include <cmath>

namespace kelto::NotchHover {

namespace {
constexpr double kLongestOpenDelaySeconds = 10;

bool isSide(NotchPlacement placement) {
    return placement == NotchPlacement::SideLeft || placement == NotchPlacement::SideRight;
}

// Qt's rectangles end one unit early; the zone's edges belong to it.
qreal maxX(const QRectF& r) { return r.x() + r.width(); }
qreal maxY(const QRectF& r) { return r.y() + r.height(); }
}  // namespace

// The start must lie strictly beyond the zone's ends, so one already inside or exactly on an end
// fails.
bool arrivedAlongEdge(NotchPlacement placement, QPointF a, const QRectF& zone) {
    if (isSide(placement))
        return (a.y() < zone.y() || a.y() > maxY(zone)) && zone.x() - 1 <= a.x() && a.x() <= maxX(zone) + 1;
    return (a.x() < zone.x() || a.x() > maxX(zone)) && zone.y() - 1 <= a.y() && a.y() <= maxY(zone) + 1;
}

bool crossed(NotchPlacement placement, QPointF a, QPointF b, const QRectF& zone) {
    const qreal across = std::abs(b.x() - a.x());
    const qreal upright = std::abs(b.y() - a.y());
    const NotchEdge placementEdge = edge(placement);
    const bool horizontalEdge = placementEdge == NotchEdge::Top || placementEdge == NotchEdge::Bottom;
    // A tie between the two directions counts as no crossing.
    if (horizontalEdge ? !(across > upright) : !(upright > across))
        return false;
    // Tests 31 inner points and leaves out both ends; a 640-unit straight move is sampled every 20
    // units.
    for (int i = 1; i < 32; ++i) {
        const qreal t = qreal(i) / 32;
        const QPointF p = a + t * (b - a);
        if (zone.x() <= p.x() && p.x() <= maxX(zone) && zone.y() - 1 <= p.y() && p.y() <= maxY(zone) + 1)
            return true;
    }
    return false;
}

int openDelayMs(const Defaults& defaults) {
    const double seconds = NotchSettings::openDelay.value(defaults);
    // Infinity ends here as no delay, before the 10 s cap could apply to it.
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return int(std::lround(std::min(seconds, kLongestOpenDelaySeconds) * 1000));
}

}  // namespace kelto::NotchHover
