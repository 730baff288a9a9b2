/*
 * Turns a strip offset into a height and a page index; StripPosition clamps, so both neighbours
 * index into extras.
 */
#include "model/notchview/StripFollowing.h"

#include "model/notchview/StripPosition.h"

namespace kelto {

std::optional<StripFollowing> StripFollowing::at(qreal offset, qreal pageWidth, const QList<qreal>& extras) {
    const std::optional<StripPosition> strip = StripPosition::at(offset, pageWidth, int(extras.size()));
    if (!strip)
        return std::nullopt;
    StripFollowing following;
    // Extras 100 and 200 a quarter of the way give 125.
    following.extra = strip->blend(extras[strip->lower], extras[strip->upper]);
    following.shown = strip->nearest();
    return following;
}

}  // namespace kelto
