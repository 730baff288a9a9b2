#pragma once

namespace kelto {

// The reasons the card can be open for; any one of them opens it.
struct NotchOpenReasons {
    bool hovering = false;    // the pointer rests on the notch
    bool dropping = false;    // files are dragged onto it
    bool typing = false;      // one of its fields takes the keyboard
    bool pinned = false;      // opened to stay, by the hot key or a click
    bool editing = false;     // a page is being edited
    bool presenting = false;  // it presents something of its own

    bool expanded() const { return hovering || dropping || typing || pinned || editing || presenting; }

    bool operator==(const NotchOpenReasons&) const = default;
};

}  // namespace kelto
