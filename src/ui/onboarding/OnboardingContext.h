#pragma once

namespace kelto {

class AccessibilityTrust;
class OnboardingFlow;
struct SettingsServices;

// What every step of the onboarding draws from; the window owns it all and
// outlives the steps it shows.
struct OnboardingContext {
    const SettingsServices& services;
    OnboardingFlow& flow;
    // None without an accessibility service or a work pool.
    AccessibilityTrust* trust = nullptr;
};

}  // namespace kelto
