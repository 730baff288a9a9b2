/*
 * Turns clicks in the calendar views into calls on the context's services, and decides by access
 * status whether events may be shown.
 */
#include "ui/widgets/calendar/CalendarActions.h"

#include "platform/AppDirectory.h"
#include "platform/Workspace.h"
#include "ui/kit/SystemPane.h"
#include "ui/widgets/calendar/CalendarContext.h"

namespace kelto::CalendarActions {

namespace {

const QString calendarApplication = QStringLiteral("com.apple.iCal");
const QString calendarsPage = QStringLiteral("Privacy_Calendars");

}  // namespace

bool showsEvents(const NotchCalendar& calendar) {
    // Sample events need no permission, so the access status doesn't matter for them.
    return calendar.isFixture() || calendar.access() == EventStore::Access::FullAccess;
}

void openCalendarApplication(const CalendarContext& context) {
    context.applications.launch(calendarApplication);
}

void openEvent(const CalendarContext& context, const NotchCalendar::Event& event) {
    if (!event.link) {
        openCalendarApplication(context);
        return;
    }
    context.workspace.openUrl(*event.link);
}

bool hasSettingsPage() { return SystemPane::exists(calendarsPage); }

void askAccess(const CalendarContext& context) {
    NotchCalendar& calendar = context.calendar;
    // The third argument is true once access has been asked for. The callback refers to the
    // calendar itself and not to `context`, so the calendar must outlive it.
    SystemPane::askOrOpen(&context.workspace, calendarsPage, calendar.access() != EventStore::Access::NotDetermined,
                          [&calendar] { calendar.requestAccess(); });
}

}  // namespace kelto::CalendarActions
