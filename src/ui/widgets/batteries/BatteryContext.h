#pragma once

#include "model/settings/SettingsPage.h"

#include <functional>

namespace kelto {

class BatteryStore;
class Clock;

// What the battery widget draws from. The store must outlive the views.
struct BatteryContext {
    BatteryStore& batteries;
    const Clock& clock;
    // Opens the settings window at a page (the device batteries').
    std::function<void(SettingsPage page)> showSettings = [](SettingsPage) {};
};

}  // namespace kelto
