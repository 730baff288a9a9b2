/*
 * Fills a set of services with fakes and keeps a typed pointer to each, so a test can steer a fake
 * while the program uses it through its service interface. Ownership lies with the services: first
 * inside this object, then, after take(), with whoever received them. The pointers own nothing.
 */
#include "platform/fake/FakePlatform.h"

#include <utility>

namespace kelto {

namespace {
// Puts a new fake into the slot, which owns it, and returns a pointer of the fake's own type. That
// pointer is taken before the move, because afterwards the local owner is empty and the slot knows
// only the service type.
template <class Fake, class Service>
Fake* install(std::unique_ptr<Service>& slot) {
    auto fake = std::make_unique<Fake>();
    Fake* typed = fake.get();
    slot = std::move(fake);
    return typed;
}
}  // namespace

// Each initializer writes into m_services, so that member must be declared ahead of these
// pointers: members are initialized in order of declaration, not in the order listed here. A new
// fake needs both its slot in the services and its pointer here.
FakePlatform::FakePlatform()
    : m_haptics(install<FakeHaptics>(m_services.haptics)),
      m_processActivities(install<FakeProcessActivities>(m_services.processActivities)),
      m_workspace(install<FakeWorkspace>(m_services.workspace)),
      m_appDirectory(install<FakeAppDirectory>(m_services.appDirectory)),
      m_secretStore(install<FakeSecretStore>(m_services.secretStore)),
      m_globalHotKey(install<FakeGlobalHotKey>(m_services.globalHotKey)),
      m_cursorControl(install<FakeCursorControl>(m_services.cursorControl)),
      m_loginItem(install<FakeLoginItem>(m_services.loginItem)),
      m_globalInput(install<FakeGlobalInput>(m_services.globalInput)),
      m_dragPasteboard(install<FakeDragPasteboard>(m_services.dragPasteboard)),
      m_windowFocus(install<FakeWindowFocus>(m_services.windowFocus)),
      m_panelWindowHints(install<FakePanelWindowHints>(m_services.panelWindowHints)),
      m_accessibility(install<FakeAccessibility>(m_services.accessibility)),
      m_accessibleTree(install<FakeAccessibleTree>(m_services.accessibleTree)),
      m_runningApplications(install<FakeRunningApplications>(m_services.runningApplications)),
      m_terminalLauncher(install<FakeTerminalLauncher>(m_services.terminalLauncher)),
      m_systemNotifications(install<FakeSystemNotifications>(m_services.systemNotifications)),
      m_eventStore(install<FakeEventStore>(m_services.eventStore)),
      m_audioOutputs(install<FakeAudioOutputs>(m_services.audioOutputs)),
      m_notificationMonitor(install<FakeNotificationMonitor>(m_services.notificationMonitor)),
      m_powerSources(install<FakePowerSources>(m_services.powerSources)),
      m_capsLock(install<FakeCapsLock>(m_services.capsLock)),
      m_keyboardLayout(install<FakeKeyboardLayout>(m_services.keyboardLayout)),
      m_pasteboard(install<FakePasteboard>(m_services.pasteboard)),
      m_processTable(install<FakeProcessTable>(m_services.processTable)),
      m_displayList(install<FakeDisplayList>(m_services.displayList)),
      m_applicationWindows(install<FakeApplicationWindows>(m_services.applicationWindows)),
      m_desktopMotion(install<FakeDesktopMotion>(m_services.desktopMotion)),
      m_desktopContrast(install<FakeDesktopContrast>(m_services.desktopContrast)),
      m_alarmSound(install<FakeAlarmSound>(m_services.alarmSound)),
      m_sleepWatch(install<FakeSleepWatch>(m_services.sleepWatch)),
      m_idleInhibitor(install<FakeIdleInhibitor>(m_services.idleInhibitor)),
      m_machineStats(install<FakeMachineStats>(m_services.machineStats)),
      m_cameraUse(install<FakeCameraUse>(m_services.cameraUse)),
      m_musicPlayer(install<FakeMusicPlayer>(m_services.musicPlayer)),
      m_phoneBatteries(install<FakePhoneBatteries>(m_services.phoneBatteries)),
      m_accessoryBatteries(install<FakeAccessoryBatteries>(m_services.accessoryBatteries)),
      m_fileOperations(install<FakeFileOperations>(m_services.fileOperations)),
      m_displayBrightness(install<FakeDisplayBrightness>(m_services.displayBrightness)),
      m_systemSwitches(install<FakeSystemSwitches>(m_services.systemSwitches)),
      m_mediaKeys(install<FakeMediaKeys>(m_services.mediaKeys)) {}

// Leaves an empty set behind, so a second call hands out no fakes. Moving the owners does not move
// the fakes, so the typed pointers still reach them, but only as long as the receiver keeps the
// services alive.
PlatformServices FakePlatform::take() { return std::exchange(m_services, {}); }

}  // namespace kelto
