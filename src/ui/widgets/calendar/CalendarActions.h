#pragma once

#include "model/widgetdata/NotchCalendar.h"

#include <QString>

namespace kelto {

struct CalendarContext;

// What a click in a calendar view does, and what it may show.
namespace CalendarActions {

// Whether the views show events: with the sample events, or with full
// access to the calendars.
bool showsEvents(const NotchCalendar& calendar);

// Opens the desktop's calendar application; nothing when none is installed.
void openCalendarApplication(const CalendarContext& context);
// Opens the event's meeting link, or the calendar application when it has
// none.
void openEvent(const CalendarContext& context, const NotchCalendar::Event& event);

// Whether the desktop has a settings page where access to the calendars is
// granted. Linux desktops have none: the calendar service asks nothing, it
// answers or it does not.
bool hasSettingsPage();
// What the access button does: while nothing was asked yet it asks; after
// a refusal it opens the settings page where there is one, and otherwise
// checks again whether the calendar service answers now.
void askAccess(const CalendarContext& context);

}  // namespace CalendarActions
}  // namespace kelto
