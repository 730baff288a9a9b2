#pragma once

#include "model/settings/SettingsPage.h"

#include <functional>

namespace kelto {

class AlertCenter;
class Animator;
class Clock;
class Defaults;
class NotificationMirror;

// What the notifications widget draws from and acts on: the mirrored
// notifications, the notch's alerts whose list it opens, and the mirror's
// switches in the settings. They must outlive the views.
struct NotificationsContext {
    NotificationMirror& mirror;
    AlertCenter& alerts;
    Defaults& defaults;
    Animator& animator;
    const Clock& clock;
    // Opens the settings window at a page.
    std::function<void(SettingsPage page)> showSettings = [](SettingsPage) {};
};

}  // namespace kelto
