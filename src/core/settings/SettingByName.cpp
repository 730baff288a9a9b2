/*
 * Reads through RawDefaults because a typed name has no declaration behind it.
 */
#include "core/settings/SettingByName.h"

#include "core/settings/RawDefaults.h"

namespace kelto {

QVariant settingByName(const Defaults& defaults, const QString& key) { return RawDefaults(defaults).value(key); }

}  // namespace kelto
