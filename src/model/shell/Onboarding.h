#pragma once

namespace kelto {

class Defaults;

namespace Onboarding {

// The first-launch bookkeeping, run once per launch: records a very first
// launch ("keltoLaunchedBefore" and "keltoOnboardingStarted" become true)
// and answers whether this is one. A user from before the onboarding existed
// gets "keltoOnboardingDone" so the onboarding is not forced on them.
bool firstLaunch(Defaults& defaults);

}  // namespace Onboarding
}  // namespace kelto
