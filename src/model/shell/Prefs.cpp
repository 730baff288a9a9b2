/*
 * Passes registration and reset of the settings on to the settings table, and adds the queued page
 * restore and a one-time migration.
 */
#include "model/shell/Prefs.h"

#include "core/Defaults.h"
#include "core/settings/SettingsTable.h"
#include "core/settings/ShelfSettings.h"

#include <QMetaObject>

#include <utility>

namespace kelto::Prefs {

QVariantMap registeredDefaults() { return SettingsTable::registeredDefaults(); }

void registerDefaults(Defaults& defaults) {
    SettingsTable::registerDefaults(defaults);
}

const QStringList& resettableKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList keys = SettingsTable::resettableKeys();
    return keys;
}

void reset(Defaults& defaults, std::function<void()> restoreStandardPages) {
    SettingsTable::reset(defaults);
    if (restoreStandardPages)
        QMetaObject::invokeMethod(&defaults, std::move(restoreStandardPages), Qt::QueuedConnection);
}

void migrateCopiedImagesOffShelf(Defaults& defaults) {
    if (ShelfSettings::copiedImagesMigrated.value(defaults))
        return;
    ShelfSettings::copiedImages.remove(defaults);
    // Set last, so an interrupted migration runs again; once set, a later choice by the user is no
    // longer removed.
    ShelfSettings::copiedImagesMigrated.set(defaults, true);
}

}  // namespace kelto::Prefs
