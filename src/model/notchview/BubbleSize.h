#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// How large the alert bubble beside the closed notch is drawn. Stored under
// "notchBubbleSize" as the raw text; every measure is the medium one scaled
// by 2/3, 1 or 3/2.
enum class BubbleSize {
    Small,   // "small"
    Medium,  // "medium"
    Large,   // "large"
};

// Each size with its raw text and label, in the order the settings offer them.
template <>
struct RawCases<BubbleSize> {
    static constexpr RawCase<BubbleSize> table[] = {
        {BubbleSize::Small, "small", QT_TRID_NOOP("Klein")},
        {BubbleSize::Medium, "medium", QT_TRID_NOOP("Mittel")},
        {BubbleSize::Large, "large", QT_TRID_NOOP("Groß")},
    };
};

// What every length of the bubble's card is multiplied by: 2/3, 1 or 3/2.
qreal bubbleScale(BubbleSize size);
qreal bubbleWidth(BubbleSize size);
// Rounded to whole points, halves away from zero, so the small bubble's
// frame does not sit on a fractional pixel row.
qreal bubbleHeight(BubbleSize size);
qreal bubbleCornerRadius(BubbleSize size);

// The stored size; Medium when none or an unknown one is stored.
BubbleSize currentBubbleSize(const Defaults& defaults);

}  // namespace kelto
