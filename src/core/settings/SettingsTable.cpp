/*
 * Gathers the declared settings in two constant tables and derives from them the defaults to
 * register at launch and the keys a reset clears. Both results are built anew on each call from
 * what the declarations say about themselves, without looking at the store. Only
 * registerDefaults() and reset() touch the store, through RawDefaults. registerDefaults() has to
 * run before settings are read, since a Registered::Yes setting does not use its own fallback.
 */
#include "core/settings/SettingsTable.h"

#include "core/settings/BatterySettings.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/ClipboardSettings.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/PageSettings.h"
#include "core/settings/ProviderSettings.h"
#include "core/settings/ShelfSettings.h"
#include "core/settings/ShellSettings.h"
#include "core/settings/SlotSettings.h"
#include "core/settings/TaskSettings.h"
#include "core/settings/TimerSettings.h"
#include "core/settings/WidgetSettings.h"

namespace kelto::SettingsTable {

namespace {

using namespace NotchSettings;

// The order here is the removal order, but each key's own OnReset decides whether it is removed,
// not the group it stands in. A Registered::Yes key left out would lose its default: showGear
// would no longer read as true while unset.
constexpr const SettingKey* table[] = {
    // Restored by a reset, in the order it removes them.
    &ShellSettings::showStatusItem,
    &showGear,
    &shadow,
    &activityOverride,
    &sideWidth,
    &sideEntry,
    &passThrough,
    &mediaKeyHUD,
    &audioOutputHUD,
    &motion,
    &openDelay,
    &haptics,
    &hideFromCapture,
    &startSection,
    &lastSection,
    &ShelfSettings::first,
    &swipe,
    &swipeSensitivity,
    &commandDigits,
    &windowScroll,
    &agentWindow,
    &openInterval,
    &restingInterval,
    &ShelfSettings::capacity,
    &ShelfSettings::copiedImages,
    &ClipboardSettings::limit,
    &ClipboardSettings::retentionDays,
    &ClipboardSettings::excludedApps,
    &ClipboardSettings::cardSize,
    &ShelfSettings::tileSize,
    &mirrorNotifications,
    &mirrorHidePreview,
    &bubbleSize,
    &hotKey,
    &appearance,
    &design,
    &glassTint,
    &presentation,
    &placement,
    &screenId,
    &triggerSpan,
    &triggerDepth,
    &livePower,
    &liveCapsLock,
    &ShellSettings::rezirBackground,
    // Kept by a reset.
    &ShellSettings::launchedBefore,
    &ShellSettings::onboardingStarted,
    &ShellSettings::onboardingDone,
    &ShellSettings::automaticUpdateChecks,
    &ShellSettings::lastUpdateCheck,
    &ShellSettings::languages,
    &ShellSettings::lastSettingsPage,
    &PageSettings::pages,
    &PageSettings::backup,
    &PageSettings::retiredHomeWidgets,
    &SlotSettings::blocked,
    &SlotSettings::retiredOpenLayout,
    &SlotSettings::customText,
    &ShelfSettings::paths,
    &ShelfSettings::copiedImagesMigrated,
    &ClipboardSettings::enabled,
    &ClipboardSettings::retiredEntries,
    &ClipboardSettings::retiredLinks,
    &TimerSettings::length,
    &TimerSettings::phase,
    &TimerSettings::end,
    &TimerSettings::paused,
    &TimerSettings::sound,
    &TimerSettings::focusMinutes,
    &TimerSettings::restMinutes,
    &TimerSettings::pick,
    &ProviderSettings::enabled,
    &ProviderSettings::primary,
    &ProviderSettings::accountFingerprints,
    &ProviderSettings::claudeLoginConsent,
    &ProviderSettings::claudeUsageReading,
    &BatterySettings::companionReadings,
    &ProviderSettings::claudeTokenBudget,
    &ChatSettings::provider,
    &ChatSettings::rememberOpen,
    &TaskSettings::notify,
    &TaskSettings::notified,
    &TaskSettings::scopes,
    &TaskSettings::scopesSeen,
    &WidgetSettings::weatherPlace,
    &WidgetSettings::bookmarkUrl,
    &WidgetSettings::worldZone,
    &WidgetSettings::countdownTitle,
    &WidgetSettings::countdownDate,
    &WidgetSettings::noteText,
};

constexpr const SettingFamilyKey* familyTable[] = {
    &SlotSettings::kind,  &SlotSettings::automatic, &SlotSettings::large,
    &ChatSettings::lines, &ChatSettings::session,   &ChatSettings::model,
    &ChatSettings::options,
};

}  // namespace

// The span views a constant array, so it stays valid for the whole run.
std::span<const SettingKey* const> keys() { return table; }

std::span<const SettingFamilyKey* const> families() { return familyTable; }

QVariantMap registeredDefaults() {
    QVariantMap defaults;
    for (const SettingKey* key : keys()) {
        // Validity is tested, not truth, so a default of false (notchMediaKeyHUD) is still
        // registered. Registered::No keys and coded settings give an invalid value and are
        // skipped: notchOpenDelay enters with 0.12, notchAppearance not at all.
        if (const QVariant value = key->registeredValue(); value.isValid())
            defaults.insert(key->name(), value);
    }
    for (const SettingFamilyKey* family : families()) {
        // A separate list from members(), so a member can have a default without being reset, and
        // the reverse.
        for (const char* member : family->registeredMembers())
            defaults.insert(family->key(QString::fromLatin1(member)), family->registered());
    }
    return defaults;
}

QStringList resettableKeys() {
    QStringList resettable;
    for (const SettingKey* key : keys()) {
        if (key->onReset() == OnReset::Restore)
            resettable.append(key->name());
    }
    for (const SettingFamilyKey* family : families()) {
        if (family->onReset() != OnReset::Restore)
            continue;
        // A family can't list what the store holds, so a value under a member not named here
        // survives a reset.
        for (const char* member : family->members())
            resettable.append(family->key(QString::fromLatin1(member)));
    }
    return resettable;
}

void registerDefaults(Defaults& defaults) { RawDefaults(defaults).registerDefaults(registeredDefaults()); }

void reset(Defaults& defaults) {
    // Keys go one at a time, so watchers can run while later keys still hold their old values.
    // Registered defaults are not removed and show through again.
    for (const QString& key : resettableKeys())
        RawDefaults(defaults).remove(key);
}

}  // namespace kelto::SettingsTable
