#pragma once

#include "core/RawEnum.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The colour of an alert's symbol tile.
enum class NotchAlertTint { White, Orange, Green, Blue, Red };

// The tile is filled from its top edge to its bottom edge between two opaque colours.
struct NotchAlertTintGradient {
    QColor top;
    QColor bottom;
    bool operator==(const NotchAlertTintGradient&) const = default;
};

// Each tint with its raw text.
template <>
struct RawCases<NotchAlertTint> {
    static constexpr RawCase<NotchAlertTint> table[] = {
        {NotchAlertTint::White, "white"},
        {NotchAlertTint::Orange, "orange"},
        {NotchAlertTint::Green, "green"},
        {NotchAlertTint::Blue, "blue"},
        {NotchAlertTint::Red, "red"},
    };
};

NotchAlertTintGradient gradient(NotchAlertTint tint);

}  // namespace kelto
