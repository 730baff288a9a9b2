#pragma once

#include "core/settings/Setting.h"

#include <QStringList>
#include <QVariantMap>

#include <span>

namespace kelto::SettingsTable {

// Every declared key, the ones a reset restores in the order it removes
// them, then the ones it keeps.
std::span<const SettingKey* const> keys();
// The families of keys, after the keys above in the reset's order.
std::span<const SettingFamilyKey* const> families();

// The defaults registered at every launch: Booleans as bool, periods as
// double, counts as qint64, enumeration settings as their raw texts.
QVariantMap registeredDefaults();
// The keys a reset of all settings removes, in the order it removes them.
QStringList resettableKeys();

// Registers registeredDefaults() with `defaults`.
void registerDefaults(Defaults& defaults);
// Removes the keys of resettableKeys() in their order.
void reset(Defaults& defaults);

}  // namespace kelto::SettingsTable
