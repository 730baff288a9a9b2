#pragma once

#include "model/settings/SettingsPage.h"

#include <functional>
#include <optional>

namespace kelto {

class Animator;
class AppServices;
class NotchPanelController;
struct OnboardingServices;
struct SettingsContexts;
struct SettingsWindowContext;
struct WidgetContexts;

// What the windowed shell adds to the program's services for its views.
struct ViewShell {
    // Every animation of the program's views.
    Animator& animator;
    // Opens the settings window, at a page when one is given.
    std::function<void(std::optional<SettingsPage> page)> showSettings;
    // Opens or raises the first-launch window.
    std::function<void()> showOnboarding = [] {};
    // Starts the program again and ends this one; false when the new one
    // could not be started.
    std::function<bool()> relaunch = [] { return false; };
};

// The contexts of the program's views, each holding the program's one
// instance of what that view uses. Everything named must outlive the views.
namespace ViewContexts {

// Every widget kind's context, over `panel`'s view state.
WidgetContexts widgets(AppServices& services, NotchPanelController& panel, const ViewShell& shell);

// What the first-launch window reads and drives.
OnboardingServices onboarding(AppServices& services);

// What the settings window itself reads, and every settings page's context.
SettingsWindowContext settingsWindow(AppServices& services);
SettingsContexts settings(AppServices& services, const ViewShell& shell);

}  // namespace ViewContexts
}  // namespace kelto
