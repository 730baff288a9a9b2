#pragma once

#include <functional>

namespace kelto {

class Animator;
class AppDirectory;
class Clock;
class NotchChrome;
class NotchReminders;
class Workspace;

// What the reminders widget draws from and acts on: the reminders store,
// the panel's view state that typing a new reminder keeps open, and the
// desktop's opener and installed applications (the reminders application
// and the privacy settings the views open). They must outlive the views.
struct RemindersContext {
    NotchReminders& reminders;
    NotchChrome& chrome;
    Workspace& workspace;
    AppDirectory& applications;
    Animator& animator;
    const Clock& clock;
    // Gives the keyboard back when the new reminder's field lets go of it.
    std::function<void()> releaseKeyboard = [] {};
};

}  // namespace kelto
