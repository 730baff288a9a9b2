#pragma once

namespace kelto {

// Keeps the card open while something is dragged out of it.
enum class DragOutHold {
    None,
    Holding,  // pinned because an item was dragged out of the card
    Back,     // after the drag the pointer came back into the zone
};

}  // namespace kelto
