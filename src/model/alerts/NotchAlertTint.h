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

// "white", "orange", "green", "blue" or "red".
QString toRaw(NotchAlertTint tint);

// The tint whose raw text equals `raw` exactly (lower case); none otherwise.
template <>
std::optional<NotchAlertTint> fromRaw<NotchAlertTint>(QStringView raw);

NotchAlertTintGradient gradient(NotchAlertTint tint);

}  // namespace kelto
