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

// Each kind with its raw text.
template <>
struct RawCases<CompanionBatteryKind> {
    static constexpr RawCase<CompanionBatteryKind> table[] = {
        {CompanionBatteryKind::Iphone, "iphone"},
        {CompanionBatteryKind::Watch, "watch"},
        {CompanionBatteryKind::Airpods, "airpods"},
        {CompanionBatteryKind::Headphones, "headphones"},
        {CompanionBatteryKind::Keyboard, "keyboard"},
        {CompanionBatteryKind::Mouse, "mouse"},
        {CompanionBatteryKind::Accessory, "accessory"},
    };
};

}  // namespace kelto
