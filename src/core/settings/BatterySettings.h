#pragma once

#include "core/settings/Setting.h"

namespace kelto::BatterySettings {

// The companion phone's and watch's last readings, a battery message
// document stored as data, so they are shown again after a relaunch.
inline constexpr Setting<QByteArray> companionReadings{"deviceBatteryReadings", OnReset::Keep};

}  // namespace kelto::BatterySettings
