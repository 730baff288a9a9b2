#include "ui/widgets/reminders/RemindersAccess.h"

#include "model/widgetdata/NotchReminders.h"
#include "ui/settings/SystemPane.h"
#include "ui/widgets/WidgetServices.h"

namespace kelto::RemindersAccess {

bool hasSettingsPane(const WidgetServices& services) {
    return services.workspace && SystemPane::exists(paneAnchor);
}

void ask(NotchReminders& reminders, const WidgetServices& services) {
    if (reminders.access() != EventStore::Access::NotDetermined && hasSettingsPane(services) &&
        SystemPane::open(*services.workspace, paneAnchor))
        return;
    reminders.requestAccess();
}

}  // namespace kelto::RemindersAccess
