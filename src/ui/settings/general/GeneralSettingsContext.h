#pragma once

#include <functional>

namespace kelto {

class Defaults;
class LoginItem;
class Updater;

// What the general page reads and drives: starting at login, the updates,
// the ways to the settings and ending the program. All must outlive the page.
struct GeneralSettingsContext {
    Defaults& defaults;
    Updater& updater;
    LoginItem& loginItem;
    // Ends the program.
    std::function<void()> quit = [] {};
    // Whether the desktop has a place that shows the status item (a system
    // tray or a status notifier host); unknown counts as shown.
    std::function<bool()> statusItemHost = [] { return true; };
};

}  // namespace kelto
