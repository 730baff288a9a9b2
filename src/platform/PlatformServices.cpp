/*
 * Tells whether a bundle of services has a backend in every slot, by testing each pointer in turn
 * until one is null.
 */
#include "platform/PlatformServices.h"

namespace kelto {

bool PlatformServices::complete() const {
    // A member added to the struct must be added here too, or its absence goes unnoticed.
    return haptics && processActivities && workspace && appDirectory && secretStore && globalHotKey && cursorControl &&
           loginItem && globalInput && dragPasteboard && windowFocus && panelWindowHints && accessibility &&
           accessibleTree && runningApplications && terminalLauncher && systemNotifications && eventStore &&
           audioOutputs && notificationMonitor && powerSources && capsLock && keyboardLayout && pasteboard &&
           processTable && displayList && applicationWindows && desktopMotion && desktopContrast && alarmSound &&
           sleepWatch && idleInhibitor && machineStats && cameraUse && musicPlayer &&
           phoneBatteries && accessoryBatteries && fileOperations &&
           displayBrightness && systemSwitches && mediaKeys;
}

}  // namespace kelto
