/*
 * Builds the Linux services the program runs on and returns them together in one PlatformServices.
 * The services get no reference to each other here; what some of them share is a bus connection,
 * either the caller's session bus or Qt's system bus. The application object has to exist before
 * the call, because several constructors look at it straight away and keep what they found.
 * Creating a service does not always start it: the notification monitor waits for start(), and the
 * phone batteries send nothing before a read or a watch.
 */
#include "platform/linux/LinuxPlatform.h"

#include "platform/linux/LinuxAccessibility.h"
#include "platform/linux/LinuxAlarmSound.h"
#include "platform/linux/LinuxAccessibleTree.h"
#include "platform/linux/LinuxAppDirectory.h"
#include "platform/linux/LinuxApplicationWindows.h"
#include "platform/linux/LinuxCapsLock.h"
#include "platform/linux/LinuxAudioOutputs.h"
#include "platform/linux/LinuxCursorControl.h"
#include "platform/linux/LinuxDesktopContrast.h"
#include "platform/linux/LinuxDisplayBrightness.h"
#include "platform/linux/LinuxMediaKeys.h"
#include "platform/linux/LinuxSystemSwitches.h"
#include "platform/linux/LinuxCameraUse.h"
#include "platform/linux/LinuxDesktopMotion.h"
#include "platform/linux/LinuxMachineStats.h"
#include "platform/linux/LinuxMusicPlayer.h"
#include "platform/linux/LinuxDisplayList.h"
#include "platform/linux/LinuxDragPasteboard.h"
#include "platform/linux/LinuxEventStore.h"
#include "platform/linux/ModuleFileOperations.h"
#include "platform/linux/LinuxGlobalHotKey.h"
#include "platform/linux/LinuxGlobalInput.h"
#include "platform/linux/LinuxHaptics.h"
#include "platform/linux/LinuxIdleInhibitor.h"
#include "platform/linux/LinuxKeyboardLayout.h"
#include "platform/linux/LinuxLoginItem.h"
#include "platform/linux/LinuxNotificationMonitor.h"
#include "platform/linux/LinuxPanelWindowHints.h"
#include "platform/linux/LinuxPasteboard.h"
#include "platform/linux/LinuxPhoneBatteries.h"
#include "platform/linux/LinuxPowerSources.h"
#include "platform/linux/LinuxAccessoryBatteries.h"
#include "platform/linux/LinuxProcesses.h"
#include "platform/linux/LinuxProcessActivities.h"
#include "platform/linux/LinuxRunningApplications.h"
#include "platform/linux/LinuxSecretStore.h"
#include "platform/linux/LinuxSleepWatch.h"
#include "platform/linux/LinuxSystemNotifications.h"
#include "platform/linux/LinuxTerminalLauncher.h"
#include "platform/linux/LinuxWindowFocus.h"
#include "platform/linux/LinuxWorkspace.h"

#include <QCoreApplication>

namespace kelto {

// A QDBusConnection is a handle, so the copies passed on below all speak over the caller's one
// connection and under its unique bus name.
PlatformServices makeLinuxPlatform(const QDBusConnection& sessionBus) {
    PlatformServices services;
    services.haptics = std::make_unique<LinuxHaptics>();
    services.processActivities = std::make_unique<LinuxProcessActivities>();
    services.workspace = std::make_unique<LinuxWorkspace>(sessionBus);
    services.appDirectory = std::make_unique<LinuxAppDirectory>();
    services.secretStore = std::make_unique<LinuxSecretStore>();
    services.globalHotKey = std::make_unique<LinuxGlobalHotKey>();
    services.cursorControl = std::make_unique<LinuxCursorControl>();
    // The path of the running executable; Qt can only tell it once the application object exists.
    services.loginItem = std::make_unique<LinuxLoginItem>(QCoreApplication::applicationFilePath());
    services.globalInput = std::make_unique<LinuxGlobalInput>();
    services.dragPasteboard = std::make_unique<LinuxDragPasteboard>();
    services.windowFocus = std::make_unique<LinuxWindowFocus>();
    // Talks to the X server during construction, so this function belongs on the main thread.
    // Without X11 the object is still made and its calls do nothing, so users need no null check.
    services.panelWindowHints = std::make_unique<LinuxPanelWindowHints>();
    services.accessibility = std::make_unique<LinuxAccessibility>(sessionBus);
    services.accessibleTree = std::make_unique<LinuxAccessibleTree>(sessionBus);
    services.runningApplications = std::make_unique<LinuxRunningApplications>();
    services.terminalLauncher = std::make_unique<LinuxTerminalLauncher>();
    // Has to get the same connection as the notification monitor below, which tells the program's
    // own notifications by that connection's unique name.
    services.systemNotifications = std::make_unique<LinuxSystemNotifications>(sessionBus);
    services.eventStore = std::make_unique<LinuxEventStore>();
    services.audioOutputs = std::make_unique<LinuxAudioOutputs>();
    // Skips what the program posts itself through `sessionBus`.
    services.notificationMonitor = std::make_unique<LinuxNotificationMonitor>(sessionBus);
    // Qt opens the system bus connection at the first call and returns the same one afterwards. If
    // the bus cannot be reached, the result is a connection that is not connected, not an error at
    // this point.
    services.powerSources = std::make_unique<LinuxPowerSources>(QDBusConnection::systemBus());
    services.capsLock = std::make_unique<LinuxCapsLock>();
    services.keyboardLayout = std::make_unique<LinuxKeyboardLayout>();
    // Looks for the clipboard only now: made without a GUI application, it stays unavailable for
    // its whole life.
    services.pasteboard = std::make_unique<LinuxPasteboard>();
    services.processTable = std::make_unique<LinuxProcesses>();
    services.displayList = std::make_unique<LinuxDisplayList>();
    services.applicationWindows = std::make_unique<LinuxApplicationWindows>();
    services.desktopMotion = std::make_unique<LinuxDesktopMotion>(sessionBus);
    services.desktopContrast = std::make_unique<LinuxDesktopContrast>(sessionBus);
    services.alarmSound = std::make_unique<LinuxAlarmSound>();
    services.sleepWatch = std::make_unique<LinuxSleepWatch>(QDBusConnection::systemBus());
    // System bus first, session bus second. Both have the same type, so swapping them would
    // compile without a warning; the same goes for systemSwitches below.
    services.idleInhibitor = std::make_unique<LinuxIdleInhibitor>(QDBusConnection::systemBus(), sessionBus);
    services.machineStats = std::make_unique<LinuxMachineStats>();
    services.cameraUse = std::make_unique<LinuxCameraUse>();
    services.musicPlayer = std::make_unique<LinuxMusicPlayer>(sessionBus);
    // Uses the default limit of 5000 ms, which applies to each bus call and not to a whole read.
    services.phoneBatteries = std::make_unique<LinuxPhoneBatteries>(sessionBus);
    services.accessoryBatteries = std::make_unique<LinuxAccessoryBatteries>(QDBusConnection::systemBus());
    services.fileOperations = std::make_unique<ModuleFileOperations>();
    services.displayBrightness = std::make_unique<LinuxDisplayBrightness>(QDBusConnection::systemBus());
    services.systemSwitches = std::make_unique<LinuxSystemSwitches>(QDBusConnection::systemBus(), sessionBus);
    services.mediaKeys = std::make_unique<LinuxMediaKeys>();
    // The returned value owns the services. Letting it go destroys them, which for example closes
    // the notification monitor's connection and drops the phone signal subscriptions.
    return services;
}

}  // namespace kelto
