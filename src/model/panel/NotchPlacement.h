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
struct RawCases<NotchPlacement> {
    static constexpr RawCase<NotchPlacement> table[] = {
        {NotchPlacement::Left, "left", QT_TRID_NOOP("Oben links")},
        {NotchPlacement::Center, "center", QT_TRID_NOOP("Oben Mitte (Notch)")},
        {NotchPlacement::Right, "right", QT_TRID_NOOP("Oben rechts")},
        {NotchPlacement::BottomLeft, "bottomLeft", QT_TRID_NOOP("Unten links")},
        {NotchPlacement::Bottom, "bottom", QT_TRID_NOOP("Unten Mitte")},
        {NotchPlacement::BottomRight, "bottomRight", QT_TRID_NOOP("Unten rechts")},
        {NotchPlacement::SideLeft, "sideLeft", QT_TRID_NOOP("Linke Kante")},
        {NotchPlacement::SideRight, "sideRight", QT_TRID_NOOP("Rechte Kante")},
    };
};

NotchPlacementGroup group(NotchPlacement placement);
NotchEdge edge(NotchPlacement placement);

// The placements of each group, in settings order.
QList<NotchPlacement> topPlacements();
QList<NotchPlacement> bottomPlacements();
QList<NotchPlacement> sidePlacements();

}  // namespace kelto
