#pragma once

#include "core/RawEnum.h"

#include "model/panel/NotchEdge.h"
#include "model/panel/NotchPlacementGroup.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// Where on the display the notch sits. Stored under "notchPlacement" as its
// raw text (the case name); only Center can meet a camera housing.
enum class NotchPlacement {
    Left,         // "left"
    Center,       // "center"
    Right,        // "right"
    BottomLeft,   // "bottomLeft"
    Bottom,       // "bottom"
    BottomRight,  // "bottomRight"
    SideLeft,     // "sideLeft"
    SideRight,    // "sideRight"
};

// The cases in the order the settings offer them.
template <>
QList<NotchPlacement> allCases<NotchPlacement>();
QString toRaw(NotchPlacement placement);
// None for a text that is not exactly a case's raw text.
template <>
std::optional<NotchPlacement> fromRaw<NotchPlacement>(QStringView raw);
QString label(NotchPlacement placement);

NotchPlacementGroup group(NotchPlacement placement);
NotchEdge edge(NotchPlacement placement);

// The placements of each group, in settings order.
QList<NotchPlacement> topPlacements();
QList<NotchPlacement> bottomPlacements();
QList<NotchPlacement> sidePlacements();

}  // namespace kelto
