#pragma once

#include "model/settings/SettingsPage.h"

#include <functional>

namespace kelto {

class ProviderControl;

// What the chat page reads: the providers a chat can go to, and the way to
// the providers' page. The roster must outlive the page.
struct ChatSettingsContext {
    ProviderControl& providers;
    // Opens the settings window at a page.
    std::function<void(SettingsPage page)> showSettings = [](SettingsPage) {};
};

}  // namespace kelto
