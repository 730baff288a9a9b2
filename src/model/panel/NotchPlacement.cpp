#include "model/panel/NotchPlacement.h"

#include "core/Localization.h"

namespace kelto {

template <>
QList<NotchPlacement> allCases<NotchPlacement>() {
    return {NotchPlacement::Left,       NotchPlacement::Center, NotchPlacement::Right,
            NotchPlacement::BottomLeft, NotchPlacement::Bottom, NotchPlacement::BottomRight,
            NotchPlacement::SideLeft,   NotchPlacement::SideRight};
}

QString toRaw(NotchPlacement placement) {
    switch (placement) {
    case NotchPlacement::Left: return QStringLiteral("left");
    case NotchPlacement::Center: return QStringLiteral("center");
    case NotchPlacement::Right: return QStringLiteral("right");
    case NotchPlacement::BottomLeft: return QStringLiteral("bottomLeft");
    case NotchPlacement::Bottom: return QStringLiteral("bottom");
    case NotchPlacement::BottomRight: return QStringLiteral("bottomRight");
    case NotchPlacement::SideLeft: return QStringLiteral("sideLeft");
    case NotchPlacement::SideRight: return QStringLiteral("sideRight");
    }
    return {};
}

template <>
std::optional<NotchPlacement> fromRaw<NotchPlacement>(QStringView raw) {
    for (const NotchPlacement placement : allCases<NotchPlacement>())
        if (toRaw(placement) == raw)
            return placement;
    return std::nullopt;
}

QString label(NotchPlacement placement) {
    switch (placement) {
    case NotchPlacement::Left: return L("Oben links");
    case NotchPlacement::Center: return L("Oben Mitte (Notch)");
    case NotchPlacement::Right: return L("Oben rechts");
    case NotchPlacement::BottomLeft: return L("Unten links");
    case NotchPlacement::Bottom: return L("Unten Mitte");
    case NotchPlacement::BottomRight: return L("Unten rechts");
    case NotchPlacement::SideLeft: return L("Linke Kante");
    case NotchPlacement::SideRight: return L("Rechte Kante");
    }
    return {};
}

NotchPlacementGroup group(NotchPlacement placement) {
    switch (placement) {
    case NotchPlacement::Left:
    case NotchPlacement::Center:
    case NotchPlacement::Right: return NotchPlacementGroup::Top;
    case NotchPlacement::BottomLeft:
    case NotchPlacement::Bottom:
    case NotchPlacement::BottomRight: return NotchPlacementGroup::Bottom;
    case NotchPlacement::SideLeft:
    case NotchPlacement::SideRight: return NotchPlacementGroup::Side;
    }
    return NotchPlacementGroup::Top;
}

NotchEdge edge(NotchPlacement placement) {
    switch (group(placement)) {
    case NotchPlacementGroup::Top: return NotchEdge::Top;
    case NotchPlacementGroup::Bottom: return NotchEdge::Bottom;
    case NotchPlacementGroup::Side:
        return placement == NotchPlacement::SideLeft ? NotchEdge::Leading : NotchEdge::Trailing;
    }
    return NotchEdge::Top;
}

QList<NotchPlacement> topPlacements() {
    return {NotchPlacement::Left, NotchPlacement::Center, NotchPlacement::Right};
}

QList<NotchPlacement> bottomPlacements() {
    return {NotchPlacement::BottomLeft, NotchPlacement::Bottom, NotchPlacement::BottomRight};
}

QList<NotchPlacement> sidePlacements() {
    return {NotchPlacement::SideLeft, NotchPlacement::SideRight};
}

}  // namespace kelto
