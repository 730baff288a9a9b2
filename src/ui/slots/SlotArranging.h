#pragma once

namespace kelto {

class ArrangeDrag;
class ArrangeTargets;
class Defaults;
class PageEditing;

// What the side places need to take part in arranging the card's pages:
// the edit session, the drag in progress, the registry the arrange gesture
// hit-tests, and the settings the remove button and the size grip write.
// Without an edit session the places are plain readings.
struct SlotArranging {
    PageEditing* editing = nullptr;
    ArrangeDrag* drag = nullptr;
    ArrangeTargets* targets = nullptr;
    Defaults* defaults = nullptr;

    bool arranges() const { return editing && drag && targets && defaults; }
};

}  // namespace kelto
