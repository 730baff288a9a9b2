#pragma once

#include "model/settings/SettingsPage.h"
#include "platform/HotKeyCombo.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace kelto {

class AccessoryBatteryMonitor;
class AgentAccounts;
class Animator;
class AgentTaskTracker;
class AudioOutputWatcher;
class BatteryStore;
class DeviceBatteryBridge;
class MediaKeyHUD;
class NotchDisplays;
class NotchPages;
class NotchPlacementSettings;
class SystemEventWatcher;
class WeatherStore;
class ClaudeUsageAPI;
class Defaults;
class NotchCalendar;
class NotchClipboard;
class NotchReminders;
class NotchShelf;
class NotificationMirror;
class Clock;
class ProviderControl;
class ProviderIcons;
class SpotifyNow;
class Updater;
class WorkPool;
struct PlatformServices;

// What the settings pages and the onboarding draw from: the program's stores
// and the few things only the application can do. The windowed shell fills it
// once; every pointer outlives the windows. A view that needs a service that
// is missing (a test's smaller set-up) leaves that part out.
struct SettingsServices {
    Defaults* defaults = nullptr;
    const Clock* clock = nullptr;
    Updater* updater = nullptr;
    // The roster, switching providers on and off, reloading user-defined ones.
    ProviderControl* providers = nullptr;
    AgentAccounts* accounts = nullptr;
    ProviderIcons* providerIcons = nullptr;
    // Login item, secret store, terminal, workspace, notifications, …
    PlatformServices* platform = nullptr;
    // The stores whose permissions and switches the onboarding shows.
    NotchCalendar* calendar = nullptr;
    NotchReminders* reminders = nullptr;
    AgentTaskTracker* taskTracker = nullptr;  // task notifications
    NotchClipboard* clipboard = nullptr;
    ClaudeUsageAPI* claudeUsage = nullptr;  // the consent to read Claude Code's login
    SpotifyNow* spotify = nullptr;
    NotchShelf* shelf = nullptr;
    NotificationMirror* notificationMirror = nullptr;
    // Where slow checks (a provider's setup checks) run off the main thread.
    WorkPool* pool = nullptr;
    // Where the notch sits and how large its hover zone is; the panel
    // follows every change. The displays it can sit on.
    NotchPlacementSettings* placement = nullptr;
    NotchDisplays* displays = nullptr;
    // The pages of the open card, and the weather their widgets show.
    NotchPages* pages = nullptr;
    WeatherStore* weather = nullptr;
    // What the notch shows of the system: the level display of the media
    // keys, a new sound output, the power adapter and the caps-lock key.
    MediaKeyHUD* mediaKeys = nullptr;
    AudioOutputWatcher* audioOutputs = nullptr;
    SystemEventWatcher* systemEvents = nullptr;
    // The batteries of other devices: the phone's link and its kept
    // readings, the Bluetooth accessories, and every battery known.
    DeviceBatteryBridge* companionBatteries = nullptr;
    AccessoryBatteryMonitor* accessoryBatteries = nullptr;
    BatteryStore* batteries = nullptr;

    // Drives the little animations of the pages' drawings; none draws
    // every change at once.
    Animator* animator = nullptr;

    // Opens the settings window at a page.
    std::function<void(SettingsPage page)> showSettings = {};
    // Opens or raises the first-launch window.
    std::function<void()> showOnboarding = {};
    // Makes the box of the first-launch window in which the user allows
    // reading Claude Code's login for Claude's usage limits; it keeps its
    // own state wherever it is shown.
    std::function<QWidget*()> makeClaudeLoginPermission = {};
    // The combination that opens the card, and setting it: stored and
    // registered, or none to remove both.
    std::function<std::optional<HotKeyCombo>()> hotKey = {};
    std::function<void(const std::optional<HotKeyCombo>& combo)> setHotKey = {};
    // Puts every resettable setting back to its default and applies it.
    std::function<void()> resetPreferences = {};
    // Reads every provider's usage anew and calls `done` once it is in.
    std::function<void(std::function<void()> done)> refreshUsage = {};
    // Lets the notch window appear in screen captures or not, as stored.
    std::function<void()> applyHiddenFromCapture = {};
    // Ends the program.
    std::function<void()> quit = {};
    // Whether the desktop has a place that shows the status item (a system
    // tray or a status notifier host); unknown counts as shown.
    std::function<bool()> statusItemHost = {};
    // Starts the program again with the arguments it was started with, then
    // ends this one. False, and this one runs on, when the new one could not
    // be started.
    std::function<bool()> relaunch = {};
};

}  // namespace kelto
