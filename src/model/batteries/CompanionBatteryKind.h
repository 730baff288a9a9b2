#pragma once

#include "core/RawEnum.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// What kind of device a battery belongs to. The raw texts are the stored form.
enum class CompanionBatteryKind {
    Iphone,      // "iphone"
    Watch,       // "watch"
    Airpods,     // "airpods"
    Headphones,  // "headphones"
    Keyboard,    // "keyboard"
    Mouse,       // "mouse"
    Accessory,   // "accessory"
};

template <>
QList<CompanionBatteryKind> allCases<CompanionBatteryKind>();
QString toRaw(CompanionBatteryKind kind);
// None for any text that is not exactly a case's raw text (letter case counts).
template <>
std::optional<CompanionBatteryKind> fromRaw<CompanionBatteryKind>(QStringView raw);

}  // namespace kelto
