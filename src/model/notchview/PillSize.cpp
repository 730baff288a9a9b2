#include "model/notchview/PillSize.h"

#include "model/pages/NotchPages.h"

namespace kelto::PillSize {

bool offersAdd(int pageCount) { return pageCount < NotchPages::maxPages; }

int itemCount(int pageCount) { return offersAdd(pageCount) ? pageCount + 1 : pageCount; }

// The item count decides, not the page count: eight pages with their add
// item already make nine items.
qreal pitch(int itemCount) { return itemCount < 9 ? 40 : 34; }

qreal gearPart(int itemCount, bool showGear) { return showGear ? dividerWidth + pitch(itemCount) : 0; }

qreal width(int pageCount, bool showGear) {
    const int items = itemCount(pageCount);
    return items * pitch(items) + 2 * padding + gearPart(items, showGear);
}

}  // namespace kelto::PillSize
