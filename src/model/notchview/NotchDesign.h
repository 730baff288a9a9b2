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

// Each design with its raw text and label, in the order the settings offer
// them; ClearSmoke is still read but no longer offered.
template <>
struct RawCases<NotchDesign> {
    static constexpr RawCase<NotchDesign> table[] = {
        {NotchDesign::Black, "black", QT_TRID_NOOP("Schwarz")},
        {NotchDesign::LiquidGlass, "liquidGlass", QT_TRID_NOOP("Liquid Glass")},
        {NotchDesign::LiquidFade, "liquidFade", QT_TRID_NOOP("Liquid Glass Verlauf")},
        {NotchDesign::Smoke, "glass", QT_TRID_NOOP("Rauchglas")},
        {.value = NotchDesign::ClearSmoke, .raw = "clearGlass", .label = QT_TRID_NOOP("Rauchglas klar"), .retired = true},
    };
};

QString detail(NotchDesign design);
bool isLiquid(NotchDesign design);
bool isSmoke(NotchDesign design);

// The stored design; Black when none or an unknown one is stored.
NotchDesign currentNotchDesign(const Defaults& defaults);

// Replaces the retired "clearGlass" by "glass"; run once per launch.
void migrateNotchDesign(Defaults& defaults);

}  // namespace kelto
