#pragma once

namespace kelto {

class AccessibilityTrust;
class OnboardingFlow;
struct OnboardingServices;

// What every step of the onboarding draws from; the window owns it all and
// outlives the steps it shows.
struct OnboardingContext {
    const OnboardingServices& services;
    OnboardingFlow& flow;
    AccessibilityTrust& trust;
};

}  // namespace kelto
