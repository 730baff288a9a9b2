/*
 * Gives two views of one set of services: the PlatformServices that the program's objects receive,
 * and the concrete fake types that a test drives and inspects. A test constructs it, prepares
 * fakes through the accessors, passes the result of take() to the code under test, then goes on
 * steering the same fakes through the same accessors. Ownership leaves with the services while
 * plain pointers stay behind, so the hand-over does not disturb the accessors, but the end of the
 * new owner leaves them dangling.
 */
#pragma once

#include "platform/PlatformServices.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeAccessibleTree.h"
#include "platform/fake/FakeAlarmSound.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeApplicationWindows.h"
#include "platform/fake/FakeAudioOutputs.h"
#include "platform/fake/FakeCameraUse.h"
#include "platform/fake/FakeCapsLock.h"
#include "platform/fake/FakeCursorControl.h"
#include "platform/fake/FakeDesktopContrast.h"
#include "platform/fake/FakeDisplayBrightness.h"
#include "platform/fake/FakeMediaKeys.h"
#include "platform/fake/FakeSystemSwitches.h"
#include "platform/fake/FakeDesktopMotion.h"
#include "platform/fake/FakeDisplayList.h"
#include "platform/fake/FakeDragPasteboard.h"
#include "platform/fake/FakeEventStore.h"
#include "platform/fake/FakeFileOperations.h"
#include "platform/fake/FakeGlobalHotKey.h"
#include "platform/fake/FakeGlobalInput.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeIdleInhibitor.h"
#include "platform/fake/FakeKeyboardLayout.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeMachineStats.h"
#include "platform/fake/FakeAccessoryBatteries.h"
#include "platform/fake/FakeMusicPlayer.h"
#include "platform/fake/FakeNotificationMonitor.h"
#include "platform/fake/FakePanelWindowHints.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakePhoneBatteries.h"
#include "platform/fake/FakePowerSources.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/fake/FakeProcessTable.h"
#include "platform/fake/FakeRunningApplications.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeSleepWatch.h"
#include "platform/fake/FakeSystemNotifications.h"
#include "platform/fake/FakeTerminalLauncher.h"
#include "platform/fake/FakeWindowFocus.h"
#include "platform/fake/FakeWorkspace.h"

namespace kelto {

// A fake of every platform service, for tests that build the program's
// objects over them. take() hands the services to their owner (the
// composition root); the typed accessors stay valid as long as that owner
// keeps them.
class FakePlatform {
public:
    // Has to set each pointer member below: they have no initializers of their own, and the
    // accessors dereference them without a check. A new service therefore needs an include, an
    // accessor, a pointer member and its assignment in the constructor.
    FakePlatform();

    // Returns the services by value, so the caller must store the result: dropping it destroys the
    // fakes at the end of that statement and leaves the accessors dangling. Replacements made
    // through services() have to come before this call to reach the owner.
    PlatformServices take();
    // The services until they are taken; a test may put another backend in
    // a member's place (its typed accessor below then no longer applies).
    PlatformServices& services() { return m_services; }

    // The accessors read the pointers and not m_services, which is why they work the same before
    // and after take(). They are const yet return mutable references, since constness here covers
    // the pointer and not the fake behind it; a test can drive the fakes through a const
    // FakePlatform.
    FakeHaptics& haptics() const { return *m_haptics; }
    FakeProcessActivities& processActivities() const { return *m_processActivities; }
    FakeWorkspace& workspace() const { return *m_workspace; }
    FakeAppDirectory& appDirectory() const { return *m_appDirectory; }
    FakeSecretStore& secretStore() const { return *m_secretStore; }
    FakeGlobalHotKey& globalHotKey() const { return *m_globalHotKey; }
    FakeCursorControl& cursorControl() const { return *m_cursorControl; }
    FakeLoginItem& loginItem() const { return *m_loginItem; }
    FakeGlobalInput& globalInput() const { return *m_globalInput; }
    FakeDragPasteboard& dragPasteboard() const { return *m_dragPasteboard; }
    // Activating a window through this fake has an effect only after openWindow() has declared it;
    // window 0 stands for none and never exists.
    FakeWindowFocus& windowFocus() const { return *m_windowFocus; }
    FakePanelWindowHints& panelWindowHints() const { return *m_panelWindowHints; }
    FakeAccessibility& accessibility() const { return *m_accessibility; }
    FakeAccessibleTree& accessibleTree() const { return *m_accessibleTree; }
    FakeRunningApplications& runningApplications() const { return *m_runningApplications; }
    FakeTerminalLauncher& terminalLauncher() const { return *m_terminalLauncher; }
    FakeSystemNotifications& systemNotifications() const { return *m_systemNotifications; }
    FakeEventStore& eventStore() const { return *m_eventStore; }
    FakeAudioOutputs& audioOutputs() const { return *m_audioOutputs; }
    FakeNotificationMonitor& notificationMonitor() const { return *m_notificationMonitor; }
    // Reads stay queued until answerReads() or answerOldestRead(), so code that waits for a power
    // reading goes no further before the test calls one of them.
    FakePowerSources& powerSources() const { return *m_powerSources; }
    FakeCapsLock& capsLock() const { return *m_capsLock; }
    FakeKeyboardLayout& keyboardLayout() const { return *m_keyboardLayout; }
    FakePasteboard& pasteboard() const { return *m_pasteboard; }
    FakeProcessTable& processTable() const { return *m_processTable; }
    FakeDisplayList& displayList() const { return *m_displayList; }
    FakeApplicationWindows& applicationWindows() const { return *m_applicationWindows; }
    FakeDesktopMotion& desktopMotion() const { return *m_desktopMotion; }
    FakeDesktopContrast& desktopContrast() const { return *m_desktopContrast; }
    FakeDisplayBrightness& displayBrightness() const { return *m_displayBrightness; }
    // Reads and writes wait in separate queues, and a written value enters the reading only in
    // answerWrites(). Calling answerReads() first therefore hands out the values from before the
    // write.
    FakeSystemSwitches& systemSwitches() const { return *m_systemSwitches; }
    FakeMediaKeys& mediaKeys() const { return *m_mediaKeys; }
    FakeAlarmSound& alarmSound() const { return *m_alarmSound; }
    // Calls to sleep() and wake() are dropped, not kept for later, while nobody watches, so the
    // code under test must be watching first.
    FakeSleepWatch& sleepWatch() const { return *m_sleepWatch; }
    FakeIdleInhibitor& idleInhibitor() const { return *m_idleInhibitor; }
    FakeMachineStats& machineStats() const { return *m_machineStats; }
    FakeCameraUse& cameraUse() const { return *m_cameraUse; }
    FakeMusicPlayer& musicPlayer() const { return *m_musicPlayer; }
    FakePhoneBatteries& phoneBatteries() const { return *m_phoneBatteries; }
    FakeAccessoryBatteries& accessoryBatteries() const { return *m_accessoryBatteries; }
    FakeFileOperations& fileOperations() const { return *m_fileOperations; }

private:
    // Declared ahead of the pointers and so initialized first, which lets the constructor fill it
    // before it takes the typed addresses.
    PlatformServices m_services;
    // This pointer and those after it do not own their fakes and must not be deleted here; the
    // lifetime lies with whoever holds the services. Their order has no effect on destruction.
    FakeHaptics* m_haptics;
    FakeProcessActivities* m_processActivities;
    FakeWorkspace* m_workspace;
    FakeAppDirectory* m_appDirectory;
    FakeSecretStore* m_secretStore;
    FakeGlobalHotKey* m_globalHotKey;
    FakeCursorControl* m_cursorControl;
    FakeLoginItem* m_loginItem;
    FakeGlobalInput* m_globalInput;
    FakeDragPasteboard* m_dragPasteboard;
    FakeWindowFocus* m_windowFocus;
    FakePanelWindowHints* m_panelWindowHints;
    FakeAccessibility* m_accessibility;
    FakeAccessibleTree* m_accessibleTree;
    FakeRunningApplications* m_runningApplications;
    FakeTerminalLauncher* m_terminalLauncher;
    FakeSystemNotifications* m_systemNotifications;
    FakeEventStore* m_eventStore;
    FakeAudioOutputs* m_audioOutputs;
    FakeNotificationMonitor* m_notificationMonitor;
    FakePowerSources* m_powerSources;
    FakeCapsLock* m_capsLock;
    FakeKeyboardLayout* m_keyboardLayout;
    FakePasteboard* m_pasteboard;
    FakeProcessTable* m_processTable;
    FakeDisplayList* m_displayList;
    FakeApplicationWindows* m_applicationWindows;
    FakeDesktopMotion* m_desktopMotion;
    FakeDesktopContrast* m_desktopContrast;
    FakeAlarmSound* m_alarmSound;
    FakeSleepWatch* m_sleepWatch;
    FakeIdleInhibitor* m_idleInhibitor;
    FakeMachineStats* m_machineStats;
    FakeCameraUse* m_cameraUse;
    FakeMusicPlayer* m_musicPlayer;
    FakePhoneBatteries* m_phoneBatteries;
    FakeAccessoryBatteries* m_accessoryBatteries;
    FakeFileOperations* m_fileOperations;
    FakeDisplayBrightness* m_displayBrightness;
    FakeSystemSwitches* m_systemSwitches;
    FakeMediaKeys* m_mediaKeys;
};

}  // namespace kelto
