#pragma once

#include "platform/AccessoryBatteries.h"
#include "platform/Accessibility.h"
#include "platform/AccessibleTree.h"
#include "platform/AlarmSound.h"
#include "platform/ApplicationWindows.h"
#include "platform/AppDirectory.h"
#include "platform/AudioOutputs.h"
#include "platform/CameraUse.h"
#include "platform/CapsLock.h"
#include "platform/CursorControl.h"
#include "platform/DesktopContrast.h"
#include "platform/DesktopMotion.h"
#include "platform/DisplayBrightness.h"
#include "platform/DisplayList.h"
#include "platform/DragPasteboard.h"
#include "platform/EventStore.h"
#include "platform/FileOperations.h"
#include "platform/GlobalHotKey.h"
#include "platform/GlobalInput.h"
#include "platform/Haptics.h"
#include "platform/IdleInhibitor.h"
#include "platform/KeyboardLayout.h"
#include "platform/LoginItem.h"
#include "platform/MachineStats.h"
#include "platform/MediaKeys.h"
#include "platform/MusicPlayer.h"
#include "platform/NotificationMonitor.h"
#include "platform/PanelWindowHints.h"
#include "platform/Pasteboard.h"
#include "platform/PhoneBatteries.h"
#include "platform/PowerSources.h"
#include "platform/ProcessTable.h"
#include "platform/ProcessActivities.h"
#include "platform/RunningApplications.h"
#include "platform/SecretStore.h"
#include "platform/SleepWatch.h"
#include "platform/SystemNotifications.h"
#include "platform/SystemSwitches.h"
#include "platform/TerminalLauncher.h"
#include "platform/WindowFocus.h"
#include "platform/Workspace.h"

#include <memory>

namespace kelto {

// One backend of every platform service. The program builds the Linux
// backends, tests build fakes or real backends wired to private services;
// every member is set. A service the session lacks says so through its own
// calls (isAvailable(), an "unavailable" answer), never by being missing.
//
// Members are destroyed in the reverse order of their declaration, after
// every store that uses them (the composition root owns them first).
struct PlatformServices {
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<ProcessActivities> processActivities;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<AppDirectory> appDirectory;
    std::unique_ptr<SecretStore> secretStore;
    std::unique_ptr<GlobalHotKey> globalHotKey;
    std::unique_ptr<CursorControl> cursorControl;
    std::unique_ptr<LoginItem> loginItem;
    std::unique_ptr<GlobalInput> globalInput;
    std::unique_ptr<DragPasteboard> dragPasteboard;
    std::unique_ptr<WindowFocus> windowFocus;
    std::unique_ptr<PanelWindowHints> panelWindowHints;
    std::unique_ptr<Accessibility> accessibility;
    std::unique_ptr<AccessibleTree> accessibleTree;
    std::unique_ptr<RunningApplications> runningApplications;
    std::unique_ptr<TerminalLauncher> terminalLauncher;
    std::unique_ptr<SystemNotifications> systemNotifications;
    std::unique_ptr<EventStore> eventStore;
    std::unique_ptr<AudioOutputs> audioOutputs;
    std::unique_ptr<NotificationMonitor> notificationMonitor;
    std::unique_ptr<PowerSources> powerSources;
    std::unique_ptr<CapsLock> capsLock;
    std::unique_ptr<KeyboardLayout> keyboardLayout;
    std::unique_ptr<Pasteboard> pasteboard;
    std::unique_ptr<ProcessTable> processTable;
    std::unique_ptr<DisplayList> displayList;
    std::unique_ptr<ApplicationWindows> applicationWindows;
    std::unique_ptr<DesktopMotion> desktopMotion;
    std::unique_ptr<DesktopContrast> desktopContrast;
    std::unique_ptr<AlarmSound> alarmSound;
    std::unique_ptr<SleepWatch> sleepWatch;
    std::unique_ptr<IdleInhibitor> idleInhibitor;
    std::unique_ptr<MachineStats> machineStats;
    std::unique_ptr<CameraUse> cameraUse;
    std::unique_ptr<MusicPlayer> musicPlayer;
    std::unique_ptr<PhoneBatteries> phoneBatteries;
    std::unique_ptr<AccessoryBatteries> accessoryBatteries;
    // The shelf's image operations; the shelf offers no file actions while
    // it is not set.
    std::unique_ptr<FileOperations> fileOperations;
    std::unique_ptr<DisplayBrightness> displayBrightness;
    std::unique_ptr<SystemSwitches> systemSwitches;
    std::unique_ptr<MediaKeys> mediaKeys;

    // Whether every member is set.
    bool complete() const;
};

}  // namespace kelto
