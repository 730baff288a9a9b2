#pragma once

#include "core/settings/Setting.h"

namespace kelto::SlotSettings {

// The six places beside the notch, in their fixed order.
inline constexpr const char* places[] = {"closedLeft", "closedRight",   "openLeft",
                                         "openRight",  "openLeftInner", "openRightInner"};
inline constexpr const char* largePlaces[] = {"openLeft", "openRight"};
// Only these places may be filled automatically by default.
inline constexpr const char* automaticPlaces[] = {"closedLeft", "openLeft", "openRight"};

// The indicator kind chosen for each place (a raw kind).
inline constexpr SettingFamily<QString> kind{"notchSlot.", OnReset::Restore, places};
// Whether the place fills itself with what is going on.
inline constexpr SettingFamily<bool> automatic{"notchSlotAuto.", OnReset::Restore, places, automaticPlaces, true};
// Whether an outer place of the open card shows its indicator large.
inline constexpr SettingFamily<bool> large{"notchSlotLarge.", OnReset::Restore, largePlaces};
// Kinds no place may show: a comma list of raw kinds.
inline constexpr Setting<QString> blocked{"notchSlotBlocked", "", OnReset::Keep, Registered::No};
// The user's own words for the custom-text place.
inline constexpr Setting<QString> customText{"widgetCustomText", "", OnReset::Keep, Registered::No};
// Retired: "oneLarge" became the large form of the outer left place.
inline constexpr CodedSetting<QString> retiredOpenLayout{"notchOpenComplicationLayout", OnReset::Keep};

}  // namespace kelto::SlotSettings
