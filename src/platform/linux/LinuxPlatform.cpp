#include "platform/linux/LinuxPlatform.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include "platform/linux/LinuxAccessibility.h"
#include "platform/linux/LinuxAccessibleTree.h"
#include "platform/linux/LinuxAppDirectory.h"
#include "platform/linux/LinuxCapsLock.h"
#include "platform/linux/LinuxAudioOutputs.h"
#include "platform/linux/LinuxCursorControl.h"
#include "platform/linux/LinuxDragPasteboard.h"
#include "platform/linux/LinuxEventStore.h"
#include "platform/linux/LinuxGlobalHotKey.h"
#include "platform/linux/LinuxGlobalInput.h"
#include "platform/linux/LinuxHaptics.h"
#include "platform/linux/LinuxKeyboardLayout.h"
#include "platform/linux/LinuxLoginItem.h"
#include "platform/linux/LinuxNotificationMonitor.h"
#include "platform/linux/LinuxPanelWindowHints.h"
#include "platform/linux/LinuxPowerSources.h"
#include "platform/linux/LinuxProcessActivities.h"
#include "platform/linux/LinuxRunningApplications.h"
#include "platform/linux/LinuxSecretStore.h"
#include "platform/linux/LinuxSystemNotifications.h"
#include "platform/linux/LinuxTerminalLauncher.h"
#include "platform/linux/LinuxWindowFocus.h"
#include "platform/linux/LinuxWorkspace.h"

namespace kelto {

void installLinuxPlatform(const QDBusConnection& sessionBus) {
    Platform::install<Haptics>(std::make_shared<LinuxHaptics>());
    Platform::install<ProcessActivities>(std::make_shared<LinuxProcessActivities>());
    Platform::install<Workspace>(std::make_shared<LinuxWorkspace>(sessionBus));
    Platform::install<AppDirectory>(std::make_shared<LinuxAppDirectory>());
    Platform::install<SecretStore>(std::make_shared<LinuxSecretStore>());
    Platform::install<GlobalHotKey>(std::make_shared<LinuxGlobalHotKey>());
    Platform::install<CursorControl>(std::make_shared<LinuxCursorControl>());
    Platform::install<LoginItem>(std::make_shared<LinuxLoginItem>(QCoreApplication::applicationFilePath()));
    Platform::install<GlobalInput>(std::make_shared<LinuxGlobalInput>());
    Platform::install<DragPasteboard>(std::make_shared<LinuxDragPasteboard>());
    Platform::install<WindowFocus>(std::make_shared<LinuxWindowFocus>());
    Platform::install<PanelWindowHints>(std::make_shared<LinuxPanelWindowHints>());
    Platform::install<Accessibility>(std::make_shared<LinuxAccessibility>(sessionBus));
    Platform::install<AccessibleTree>(std::make_shared<LinuxAccessibleTree>(sessionBus));
    Platform::install<RunningApplications>(std::make_shared<LinuxRunningApplications>());
    Platform::install<TerminalLauncher>(std::make_shared<LinuxTerminalLauncher>());
    Platform::install<SystemNotifications>(std::make_shared<LinuxSystemNotifications>(sessionBus));
    Platform::install<EventStore>(std::make_shared<LinuxEventStore>());
    Platform::install<AudioOutputs>(std::make_shared<LinuxAudioOutputs>());
    // Skips what the program posts itself through `sessionBus`.
    Platform::install<NotificationMonitor>(std::make_shared<LinuxNotificationMonitor>(sessionBus));
    Platform::install<PowerSources>(std::make_shared<LinuxPowerSources>(QDBusConnection::systemBus()));
    Platform::install<CapsLock>(std::make_shared<LinuxCapsLock>());
    Platform::install<KeyboardLayout>(std::make_shared<LinuxKeyboardLayout>());
}

}  // namespace kelto
