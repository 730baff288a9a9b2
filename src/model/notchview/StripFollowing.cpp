#include "model/notchview/StripFollowing.h"

#include <algorithm>
#include <cmath>

namespace kelto {

std::optional<StripFollowing> StripFollowing::at(qreal offset, qreal pageWidth, const QList<qreal>& extras) {
    if (extras.isEmpty())
        return std::nullopt;
    const int last = int(extras.size()) - 1;
    // A strip without width (not laid out yet) or without a position has no
    // place between pages: it stands on the first one.
    const bool measurable = pageWidth > 0 && std::isfinite(offset);
    const qreal travelled = measurable ? -offset / pageWidth : 0;
    const qreal position = std::clamp<qreal>(travelled, 0, last);
    const int lower = int(std::floor(position));
    const int upper = std::min(lower + 1, last);
    const qreal between = position - lower;
    StripFollowing following;
    following.extra = extras[lower] + between * (extras[upper] - extras[lower]);
    // Halves round away from zero, so a strip exactly halfway shows the
    // page it is heading right to.
    following.shown = int(std::round(position));
    return following;
}

}  // namespace kelto
