/*
 * Derives the alert bubble's measures from those of the medium size. Each public measure passes
 * its medium value through scaled(), so a change to a constant or to a factor reaches all three
 * sizes. currentBubbleSize() supplies the size from the stored settings.
 */
#include "model/notchview/BubbleSize.h"

#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"

#include <cmath>

namespace kelto {

namespace {

constexpr qreal mediumWidth = 360;
constexpr qreal mediumHeight = 64;
constexpr qreal mediumCornerRadius = 26;

// Multiplies before it divides, so that whole measures stay whole: the small
// bubble is exactly 240 wide.
qreal scaled(qreal medium, BubbleSize size) {
    switch (size) {
    case BubbleSize::Small: return medium * 2 / 3;
    case BubbleSize::Medium: return medium;
    case BubbleSize::Large: return medium * 3 / 2;
    }
    return medium;
}

}  // namespace

qreal bubbleScale(BubbleSize size) { return scaled(1, size); }

qreal bubbleWidth(BubbleSize size) { return scaled(mediumWidth, size); }

// The small height is 64 * 2 / 3 = 42.67 and becomes 43; the large one is already whole at 96.
// Width and corner radius are not rounded, so the small radius stays at 17.33.
qreal bubbleHeight(BubbleSize size) { return std::round(scaled(mediumHeight, size)); }

qreal bubbleCornerRadius(BubbleSize size) { return scaled(mediumCornerRadius, size); }

BubbleSize currentBubbleSize(const Defaults& defaults) {
    return fromRaw<BubbleSize>(NotchSettings::bubbleSize.value(defaults)).value_or(BubbleSize::Medium);
}

}  // namespace kelto
