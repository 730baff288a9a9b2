#pragma once

#include "core/settings/Setting.h"

namespace kelto::ShellSettings {

inline constexpr Setting<bool> showStatusItem{"keltoShowStatusItem", true, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> launchedBefore{"keltoLaunchedBefore", false, OnReset::Keep, Registered::No};
inline constexpr Setting<bool> onboardingStarted{"keltoOnboardingStarted", false, OnReset::Keep, Registered::No};
inline constexpr Setting<bool> onboardingDone{"keltoOnboardingDone", false, OnReset::Keep, Registered::No};
// The daily update check; on while unset.
inline constexpr Setting<bool> automaticUpdateChecks{"keltoUpdateAutomaticChecks", true, OnReset::Keep,
                                                     Registered::No};
// Seconds since 2001-01-01 UTC of the last reading of the update feed.
inline constexpr CodedSetting<double> lastUpdateCheck{"keltoUpdateLastCheck", OnReset::Keep};
// The interface language first; ["en"] is stored when none is.
inline constexpr Setting<QStringList> languages{"AppleLanguages", OnReset::Keep};
inline constexpr Setting<QString> lastSettingsPage{"settingsLastPage", "", OnReset::Keep, Registered::No};
// The settings window's place and size on the desktop, as the window
// saves it (its own binary form), taken back when the window is made.
inline constexpr Setting<QByteArray> settingsWindowFrame{"KeltoSettings", OnReset::Keep};
inline constexpr Setting<QString> rezirBackground{"tormelRezirBackground", "white", OnReset::Restore,
                                                  Registered::Yes};

}  // namespace kelto::ShellSettings
