#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The display edge the notch is attached to, or floats near.
enum class NotchEdge {
    Top,       // "top"
    Bottom,    // "bottom"
    Leading,   // "leading": the left edge
    Trailing,  // "trailing": the right edge
};

// Each case with its raw text, in the order the settings offer them.
template <>
struct RawCases<NotchEdge> {
    static constexpr RawCase<NotchEdge> table[] = {
        {NotchEdge::Top, "top"},
        {NotchEdge::Bottom, "bottom"},
        {NotchEdge::Leading, "leading"},
        {NotchEdge::Trailing, "trailing"},
    };
};

// The side edges run vertically: the closed band stands upright there.
bool isVertical(NotchEdge edge);

}  // namespace kelto

Q_DECLARE_METATYPE(kelto::NotchEdge)
