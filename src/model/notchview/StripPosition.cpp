#include "model/notchview/StripPosition.h"

#include <algorithm>
#include <cmath>

namespace kelto {

std::optional<StripPosition> StripPosition::at(qreal offset, qreal pageWidth, int count) {
    if (count <= 0)
        return std::nullopt;
    const int last = count - 1;
    // A strip without width (not laid out yet) or without a position has no
    // place between pages: it stands on the first one.
    const bool measurable = pageWidth > 0 && std::isfinite(offset);
    const qreal travelled = measurable ? -offset / pageWidth : 0;
    const qreal position = std::clamp<qreal>(travelled, 0, last);
    StripPosition strip;
    strip.lower = int(std::floor(position));
    strip.upper = std::min(strip.lower + 1, last);
    strip.between = position - strip.lower;
    return strip;
}

// Halves round away from zero, so a strip exactly halfway counts as on the
// page it is heading right to.
int StripPosition::nearest() const { return int(std::round(lower + between)); }

}  // namespace kelto
