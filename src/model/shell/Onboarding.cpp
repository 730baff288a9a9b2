#include "model/shell/Onboarding.h"

#include "core/Defaults.h"

namespace kelto::Onboarding {

bool firstLaunch(Defaults& defaults) {
    if (!defaults.boolean(QStringLiteral("keltoLaunchedBefore"))) {
        defaults.set(QStringLiteral("keltoLaunchedBefore"), true);
        defaults.set(QStringLiteral("keltoOnboardingStarted"), true);
        return true;
    }
    if (defaults.boolean(QStringLiteral("keltoOnboardingStarted")))
        return false;
    if (defaults.storedValue(QStringLiteral("keltoOnboardingDone")).isValid())
        return false;
    defaults.set(QStringLiteral("keltoOnboardingDone"), true);
    return false;
}

}  // namespace kelto::Onboarding
