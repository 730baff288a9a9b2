#pragma once

#include "model/providers/ProviderKind.h"
#include "model/settings/SettingsPage.h"

#include <functional>

namespace kelto {

class AgentWindowChoice;
class Animator;
class Clock;
class NotchModel;
class ProviderIcons;

// What the agents widget draws from and acts on. The stores must outlive
// the views.
struct AgentsContext {
    // The provider cards and opening an agent's desktop application.
    NotchModel& status;
    // Which usage window the views show.
    AgentWindowChoice& window;
    ProviderIcons& icons;
    Animator& animator;
    const Clock& clock;
    // Starts the sign-in of an agent that asks for one.
    std::function<void(const ProviderKind& kind)> signIn = [](const ProviderKind&) {};
    // Opens the settings window at a page.
    std::function<void(SettingsPage page)> showSettings = [](SettingsPage) {};
};

}  // namespace kelto
