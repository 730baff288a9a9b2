#pragma once

#include "core/settings/Setting.h"

namespace kelto::ShelfSettings {

// The paths of the files on the shelf, in order.
inline constexpr Setting<QStringList> paths{"notchShelfPaths", OnReset::Keep};
inline constexpr Setting<qint64> capacity{"notchShelfCapacity", 10, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> first{"notchShelfFirst", false, OnReset::Restore, Registered::Yes};
inline constexpr Setting<QString> tileSize{"notchShelfTileSize", "normal", OnReset::Restore, Registered::No};
// Whether copied images go onto the shelf; switched off once per user by
// the migration flag below, which a reset keeps.
inline constexpr Setting<bool> copiedImages{"notchShelfCopiedImages", false, OnReset::Restore, Registered::Yes};
inline constexpr Setting<bool> copiedImagesMigrated{"notchCopiedImagesOffShelf", false, OnReset::Keep,
                                                    Registered::No};

}  // namespace kelto::ShelfSettings
