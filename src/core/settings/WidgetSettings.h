#pragma once

#include "core/settings/Setting.h"

namespace kelto::WidgetSettings {

// What the user sets up for the readings beside the notch: the place of the
// weather (free text), the bookmarked site as typed, the second time zone
// (an identifier of the world-clock table), and the countdown's title and
// target (seconds since 1970; 0 or less means none).
inline constexpr Setting<QString> weatherPlace{"widgetWeatherPlace", "", OnReset::Keep, Registered::No};
inline constexpr Setting<QString> bookmarkUrl{"widgetBookmarkURL", "", OnReset::Keep, Registered::No};
inline constexpr Setting<QString> worldZone{"widgetWorldZone", "America/New_York", OnReset::Keep, Registered::No};
inline constexpr Setting<QString> countdownTitle{"widgetCountdownTitle", "", OnReset::Keep, Registered::No};
inline constexpr Setting<double> countdownDate{"widgetCountdownDate", 0, OnReset::Keep, Registered::No};
// The quick note, whole and exactly as typed (line breaks and blanks
// included); an empty note is stored as an empty text. A reset keeps it:
// it is the user's writing, not a setting.
inline constexpr Setting<QString> noteText{"notchNoteText", "", OnReset::Keep, Registered::No};

}  // namespace kelto::WidgetSettings
