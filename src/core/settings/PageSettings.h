#pragma once

#include "core/settings/Setting.h"

namespace kelto::PageSettings {

// The pages of the card as a JSON document; a reset puts the standard
// pages back through the page store instead of removing it.
inline constexpr Setting<QString> pages{"notchPages", "", OnReset::Keep, Registered::No};
// The pages as they were before the first rewrite, kept once.
inline constexpr Setting<QString> backup{"notchPages.backup", "", OnReset::Keep, Registered::No};
// Retired: the widgets of the one page of earlier versions.
inline constexpr Setting<QString> retiredHomeWidgets{"notchHomeWidgets", "", OnReset::Keep, Registered::No};

}  // namespace kelto::PageSettings
