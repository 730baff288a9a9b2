#include "ui/widgets/reminders/RemindersAccess.h"

#include "model/widgetdata/NotchReminders.h"
#include "ui/kit/SystemPane.h"
#include "ui/widgets/WidgetServices.h"

namespace kelto::RemindersAccess {

bool hasSettingsPane(const WidgetServices& services) {
    return services.workspace && SystemPane::exists(paneAnchor);
}

void ask(NotchReminders& reminders, const WidgetServices& services) {
    SystemPane::askOrOpen(services.workspace, paneAnchor,
                          reminders.access() != EventStore::Access::NotDetermined,
                          [&reminders] { reminders.requestAccess(); });
}

}  // namespace kelto::RemindersAccess
