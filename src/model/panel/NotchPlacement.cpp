/*
 * Sorts placements into groups and derives the screen edge from the group, so edge() follows
 * whatever group() decides.
 */
#include "model/panel/NotchPlacement.h"

namespace kelto {

NotchPlacementGroup group(NotchPlacement placement) {
    switch (placement) {
    case NotchPlacement::Left:
    case NotchPlacement::Center:
    case NotchPlacement::Right: return NotchPlacementGroup::Top;
    case NotchPlacement::BottomLeft:
    case NotchPlacement::Bottom:
    case NotchPlacement::BottomRight: return NotchPlacementGroup::Bottom;
    case NotchPlacement::SideLeft:
    case NotchPlacement::SideRight: return NotchPlacementGroup::Side;
    }
    // Reached only with a value that matches no enumerator, such as one made by a cast; it is then
    // treated as a top placement.
    return NotchPlacementGroup::Top;
}

NotchEdge edge(NotchPlacement placement) {
    switch (group(placement)) {
    case NotchPlacementGroup::Top: return NotchEdge::Top;
    case NotchPlacementGroup::Bottom: return NotchEdge::Bottom;
    // This group spans two opposite edges, so the placement itself has to decide: SideLeft gives
    // Leading, SideRight gives Trailing.
    case NotchPlacementGroup::Side:
        return placement == NotchPlacement::SideLeft ? NotchEdge::Leading : NotchEdge::Trailing;
    }
    return NotchEdge::Top;
}

QList<NotchPlacement> topPlacements() {
    return {NotchPlacement::Left, NotchPlacement::Center, NotchPlacement::Right};
}

QList<NotchPlacement> bottomPlacements() {
    return {NotchPlacement::BottomLeft, NotchPlacement::Bottom, NotchPlacement::BottomRight};
}

QList<NotchPlacement> sidePlacements() {
    return {NotchPlacement::SideLeft, NotchPlacement::SideRight};
}

}  // namespace kelto
