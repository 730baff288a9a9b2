#pragma once

#include "core/settings/Setting.h"

namespace kelto::ClipboardSettings {

// Whether the history records; only a stored true turns it on.
inline constexpr CodedSetting<bool> enabled{"notchClipboardEnabled", OnReset::Keep};
inline constexpr Setting<qint64> limit{"notchClipboardLimit", 60, OnReset::Restore, Registered::Yes};
// Days an entry is kept; 0 keeps entries until the limit pushes them out.
inline constexpr Setting<qint64> retentionDays{"notchClipboardRetentionDays", 0, OnReset::Restore,
                                               Registered::Yes};
// Applications whose copies are not recorded (their ids).
inline constexpr Setting<QStringList> excludedApps{"notchClipboardExcludedApps", OnReset::Restore};
inline constexpr Setting<QString> cardSize{"notchClipboardCardSize", "normal", OnReset::Restore, Registered::Yes};
// Retired: the history and its links as earlier versions kept them, moved
// into the history's own file once.
inline constexpr Setting<QByteArray> retiredEntries{"notchClipboardEntries", OnReset::Keep};
inline constexpr Setting<QByteArray> retiredLinks{"notchClipboardLinks", OnReset::Keep};

}  // namespace kelto::ClipboardSettings
