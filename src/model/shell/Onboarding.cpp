#include "model/shell/Onboarding.h"

#include "core/Defaults.h"

namespace kelto::Onboarding {

bool firstLaunch(Defaults& defaults) {
    if (!defaults.boolean("keltoLaunchedBefore")) {
        defaults.set("keltoLaunchedBefore", true);
        defaults.set("keltoOnboardingStarted", true);
        return true;
    }
    if (defaults.boolean("keltoOnboardingStarted"))
        return false;
    if (defaults.storedValue("keltoOnboardingDone").isValid())
        return false;
    defaults.set("keltoOnboardingDone", true);
    return false;
}

}  // namespace kelto::Onboarding
