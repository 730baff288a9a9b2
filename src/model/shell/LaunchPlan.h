#pragma once

namespace kelto {

class Defaults;

// What a launch does once it has finished its early preparation.
struct LaunchPlan {
    bool startModel = false;       // start the model now
    bool showOnboarding = false;   // open the onboarding window (after the status item)
    bool refreshAccounts = false;  // check the agents' accounts in the background

    bool operator==(const LaunchPlan&) const = default;

    // Runs the first-launch bookkeeping and decides. `onboardingSwitch` is
    // whether KELTO_ONBOARDING is set, which shows the onboarding even when
    // none is due (the model then runs already).
    static LaunchPlan decide(Defaults& defaults, bool onboardingSwitch);
};

}  // namespace kelto
