/*
 * Derives a launch's steps from the stored onboarding state and the switch.
 */
#include "model/shell/LaunchPlan.h"

#include "core/Defaults.h"
#include "core/settings/ShellSettings.h"
#include "model/shell/Onboarding.h"

namespace kelto {

LaunchPlan LaunchPlan::decide(Defaults& defaults, bool onboardingSwitch) {
    const bool firstRun = Onboarding::firstLaunch(defaults);
    // An onboarding that was started but not finished is due again on later launches.
    const bool onboardingDue = !ShellSettings::onboardingDone.value(defaults) &&
                               (firstRun || ShellSettings::onboardingStarted.value(defaults));
    LaunchPlan plan;
    plan.startModel = !onboardingDue;
    plan.showOnboarding = onboardingDue || onboardingSwitch;
    // With only the switch set, the model starts but accounts are not refreshed.
    plan.refreshAccounts = !plan.showOnboarding;
    return plan;
}

}  // namespace kelto
