#pragma once

#include "model/settings/SettingsPage.h"

#include <functional>

namespace kelto {

class ProviderControl;
class ProviderIcons;

// What the agents page reads and drives: the roster, the agents' icons,
// reading the usage anew and the way to the providers' page. The roster and
// the icons must outlive the page.
struct AgentsSettingsContext {
    ProviderControl& providers;
    ProviderIcons& icons;
    // Reads every provider's usage anew and calls `done` once it is in.
    std::function<void(std::function<void()> done)> refreshUsage = [](const std::function<void()>& done) { done(); };
    // Opens the settings window at a page.
    std::function<void(SettingsPage page)> showSettings = [](SettingsPage) {};
};

}  // namespace kelto
