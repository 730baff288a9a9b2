#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

class Defaults;

// How the notch is drawn. Stored under "notchDesign" as the raw text; the
// two smoked designs keep their older raw texts "glass" and "clearGlass".
enum class NotchDesign {
    Black,        // "black"
    LiquidGlass,  // "liquidGlass"
    LiquidFade,   // "liquidFade"
    Smoke,        // "glass"
    ClearSmoke,   // "clearGlass": still read and drawn, no longer offered
};

// The designs the settings offer, in order (without ClearSmoke).
template <>
QList<NotchDesign> allCases<NotchDesign>();
QString toRaw(NotchDesign design);
template <>
std::optional<NotchDesign> fromRaw<NotchDesign>(QStringView raw);
QString label(NotchDesign design);
QString detail(NotchDesign design);
bool isLiquid(NotchDesign design);
bool isSmoke(NotchDesign design);

// The stored design; Black when none or an unknown one is stored.
NotchDesign currentNotchDesign(const Defaults& defaults);

// Replaces the retired "clearGlass" by "glass"; run once per launch.
void migrateNotchDesign(Defaults& defaults);

}  // namespace kelto
