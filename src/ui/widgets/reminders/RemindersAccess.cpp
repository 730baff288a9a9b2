/*
 * Leaves the choice between asking for access and opening the privacy pane to SystemPane, telling
 * it whether the access is already decided.
 */
#include "ui/widgets/reminders/RemindersAccess.h"

#include "model/widgetdata/NotchReminders.h"
#include "ui/kit/SystemPane.h"
#include "ui/widgets/reminders/RemindersContext.h"

namespace kelto::RemindersAccess {

bool hasSettingsPane() { return SystemPane::exists(paneAnchor); }

void ask(NotchReminders& reminders, const RemindersContext& context) {
    // Anything but NotDetermined counts as already asked.
    SystemPane::askOrOpen(&context.workspace, paneAnchor,
                          reminders.access() != EventStore::Access::NotDetermined,
                          [&reminders] { reminders.requestAccess(); });
}

}  // namespace kelto::RemindersAccess
