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

template <>
QList<NotchEdge> allCases<NotchEdge>();
QString toRaw(NotchEdge edge);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<NotchEdge> fromRaw<NotchEdge>(QStringView raw);

// The side edges run vertically: the closed band stands upright there.
bool isVertical(NotchEdge edge);

}  // namespace kelto

Q_DECLARE_METATYPE(kelto::NotchEdge)
