#include "model/shell/Onboarding.h"

#include "core/Defaults.h"
#include "core/settings/ShellSettings.h"

namespace kelto::Onboarding {

bool firstLaunch(Defaults& defaults) {
    if (!ShellSettings::launchedBefore.value(defaults)) {
        ShellSettings::launchedBefore.set(defaults, true);
        ShellSettings::onboardingStarted.set(defaults, true);
        return true;
    }
    if (ShellSettings::onboardingStarted.value(defaults))
        return false;
    if (ShellSettings::onboardingDone.isStored(defaults))
        return false;
    ShellSettings::onboardingDone.set(defaults, true);
    return false;
}

}  // namespace kelto::Onboarding
