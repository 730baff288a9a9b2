#include "model/shell/LaunchPlan.h"

#include "core/Defaults.h"
#include "model/shell/Onboarding.h"

namespace kelto {

LaunchPlan LaunchPlan::decide(Defaults& defaults, bool onboardingSwitch) {
    const bool firstRun = Onboarding::firstLaunch(defaults);
    const bool onboardingDue = !defaults.boolean(QStringLiteral("keltoOnboardingDone")) &&
                               (firstRun || defaults.boolean(QStringLiteral("keltoOnboardingStarted")));
    LaunchPlan plan;
    plan.startModel = !onboardingDue;
    plan.showOnboarding = onboardingDue || onboardingSwitch;
    plan.refreshAccounts = !plan.showOnboarding;
    return plan;
}

}  // namespace kelto
