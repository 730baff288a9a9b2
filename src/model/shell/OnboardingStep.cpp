/*
 * Lists the onboarding steps, names them and moves between them by arithmetic on their numbers.
 * This relies on the enum values running without gaps from 0 to count - 1, so a new step needs a
 * new count and a title.
 */
#include "model/shell/OnboardingStep.h"

#include "core/Localization.h"

namespace kelto::OnboardingSteps {

QList<OnboardingStep> all() {
    QList<OnboardingStep> steps;
    for (int number = 0; number < count; ++number)
        steps.append(OnboardingStep(number));
    return steps;
}

std::optional<OnboardingStep> fromNumber(int number) {
    // Checked before the cast, which would accept any number: 8 gives Done, while -1 and 9 give
    // none.
    if (number < 0 || number >= count)
        return std::nullopt;
    return OnboardingStep(number);
}

QString title(OnboardingStep step) {
    switch (step) {
    case OnboardingStep::Welcome: return L("Willkommen bei kelto");
    case OnboardingStep::Accessibility: return L("Die Notch bedienen");
    case OnboardingStep::Choose: return L("Welche Anbieter nutzt du?");
    case OnboardingStep::SignIn: return L("Anmelden");
    case OnboardingStep::ClaudeAccess: return L("Claude sicher verbinden");
    case OnboardingStep::Check: return L("Verbindung prüfen");
    case OnboardingStep::Widgets: return L("Deine Widgets, deine Freigaben");
    case OnboardingStep::Notifications: return L("Mitteilungen");
    case OnboardingStep::Done: return L("Fertig");
    }
    return {};
}

OnboardingStep following(OnboardingStep step) {
    // Stops the addition from running past the end: step 7 and step 8 both give 8, while step 3
    // gives 4.
    if (step >= OnboardingStep::Notifications)
        return OnboardingStep::Done;
    return OnboardingStep(int(step) + 1);
}

OnboardingStep previous(OnboardingStep step) {
    // Without this, Welcome would become -1, which is no step; Done (8) goes back to Notifications
    // (7).
    if (step == OnboardingStep::Welcome)
        return step;
    return OnboardingStep(int(step) - 1);
}

}  // namespace kelto::OnboardingSteps
