#pragma once

namespace kelto {

class NotchFileDrags;
class NotchKeys;
class NotchShelf;

// How the notch panel reaches the shelf.
namespace ShelfWiring {

// Files dropped on the notch go onto the shelf, which copies them; the drop
// targets of its page follow the drag.
void wireDrops(NotchFileDrags& drags, NotchShelf& shelf);
// The panel's keys on the shelf page: select all, preview, remove.
void wireKeys(NotchKeys& keys, NotchShelf& shelf);

}  // namespace ShelfWiring
}  // namespace kelto
