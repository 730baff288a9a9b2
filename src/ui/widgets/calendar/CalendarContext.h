#pragma once

namespace kelto {

class Animator;
class AppDirectory;
class Clock;
class NotchCalendar;
class Workspace;

// What the calendar widget draws from and acts on: the calendar store, and
// the desktop's opener of links and its installed applications (the
// calendar application the views open). They must outlive the views.
struct CalendarContext {
    NotchCalendar& calendar;
    Workspace& workspace;
    AppDirectory& applications;
    Animator& animator;
    const Clock& clock;
};

}  // namespace kelto
