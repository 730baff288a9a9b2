#pragma once

#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace kelto {

class Defaults;

// The settings store's set-up from the table of settings (SettingsTable):
// the defaults registered at launch, so every reader sees the same value
// before the user touches them, the reset of all settings, and the one-time
// migrations of old settings.
namespace Prefs {

// The registered defaults: Booleans as bool, periods as double, counts as
// qint64, enumeration settings as their raw texts.
QVariantMap registeredDefaults();

// Registers registeredDefaults() with the store, in one call. The
// registration is not stored, so it is repeated at every launch, before
// anything reads a setting.
void registerDefaults(Defaults& defaults);

// The keys that a reset of all settings removes, in the order it removes
// them: those the table marks as restored. Launch and onboarding flags, the
// interface language, the page list, migration flags and the keys of
// providers, chat, accounts, tasks, usage and widgets are not among them.
const QStringList& resettableKeys();

// Removes every resettable key from the store, so registered keys read their
// defaults again and the others read as absent. `restoreStandardPages` is
// queued on the store's thread and runs after this call and its caller have
// returned (readers in between still see the old pages); it is dropped when
// the store is destroyed first.
void reset(Defaults& defaults, std::function<void()> restoreStandardPages);

// Copied images no longer go onto the shelf: once per user, the stored
// "notchShelfCopiedImages" is removed (falling back to its registered false)
// and "notchCopiedImagesOffShelf" is set, which a reset keeps.
void migrateCopiedImagesOffShelf(Defaults& defaults);

}  // namespace Prefs

}  // namespace kelto
