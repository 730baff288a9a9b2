#pragma once

#include "ui/settings/accounts/setup/ProviderSetupContext.h"

#include <functional>

namespace kelto {

class AgentAccounts;
class AppDirectory;
class ProviderIcons;
class Workspace;

// What the providers' page and its rows read and drive: the roster, the
// agents' accounts and icons, the setup of user-defined providers, and the
// desktop that opens their files and sign-in pages. All must outlive the
// page.
struct AccountsSettingsContext {
    ProviderSetupContext setup;
    AgentAccounts& accounts;
    ProviderIcons& icons;
    const AppDirectory& applications;
    Workspace& workspace;
    // Opens or raises the first-launch window.
    std::function<void()> showOnboarding = [] {};
};

}  // namespace kelto
