#pragma once

#include <QString>

namespace kelto {

// What a power source is: the computer's own battery (one that powers the
// system), an uninterruptible power supply, or anything else (the adapter
// itself, a mouse or headset battery), which the program does not list.
enum class PowerSourceType { InternalBattery, Ups, Other };

// Where the source's owner draws its power from, when the platform says.
enum class PowerSourceState { AcPower, BatteryPower, Unknown };

// One power source as the platform describes it, before the program decides
// whether to show it.
struct PowerSource {
    PowerSourceType type = PowerSourceType::Other;
    QString name{};  // empty when the platform names none
    bool present = true;
    PowerSourceState state = PowerSourceState::Unknown;
    double percentage = 0;  // state of charge as reported; may be out of range or not finite
    bool charging = false;

    bool operator==(const PowerSource&) const = default;
};

}  // namespace kelto
