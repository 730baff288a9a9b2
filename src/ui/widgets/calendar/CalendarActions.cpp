#include "ui/widgets/calendar/CalendarActions.h"

#include "platform/AppDirectory.h"
#include "platform/Workspace.h"
#include "ui/kit/SystemPane.h"
#include "ui/widgets/WidgetServices.h"

namespace kelto::CalendarActions {

namespace {

const QString calendarApplication = QStringLiteral("com.apple.iCal");
const QString calendarsPage = QStringLiteral("Privacy_Calendars");

}  // namespace

bool showsEvents(const NotchCalendar& calendar) {
    return calendar.isFixture() || calendar.access() == EventStore::Access::FullAccess;
}

void openCalendarApplication(const WidgetServices& services) {
    if (services.applications)
        services.applications->launch(calendarApplication);
}

void openEvent(const WidgetServices& services, const NotchCalendar::Event& event) {
    if (!event.link) {
        openCalendarApplication(services);
        return;
    }
    if (services.workspace)
        services.workspace->openUrl(*event.link);
}

bool hasSettingsPage() { return SystemPane::exists(calendarsPage); }

void askAccess(const WidgetServices& services) {
    NotchCalendar* calendar = services.calendar;
    if (!calendar)
        return;
    SystemPane::askOrOpen(services.workspace, calendarsPage, calendar->access() != EventStore::Access::NotDetermined,
                          [calendar] { calendar->requestAccess(); });
}

}  // namespace kelto::CalendarActions
