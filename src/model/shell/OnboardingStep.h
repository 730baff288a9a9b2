#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The nine steps of the first-launch window, in the order they are shown;
// the values are the steps' numbers from 0.
enum class OnboardingStep {
    Welcome = 0,
    Accessibility = 1,
    Choose = 2,
    SignIn = 3,
    ClaudeAccess = 4,
    Check = 5,
    Widgets = 6,
    Notifications = 7,
    Done = 8,
};

namespace OnboardingSteps {

inline constexpr int count = 9;

QList<OnboardingStep> all();
// None for a number outside 0 to 8.
std::optional<OnboardingStep> fromNumber(int number);
// The step's heading, localised.
QString title(OnboardingStep step);
// The step that follows; the notifications step and the last one lead to
// the last one.
OnboardingStep following(OnboardingStep step);
// The step before; the first one stays.
OnboardingStep previous(OnboardingStep step);

}  // namespace OnboardingSteps
}  // namespace kelto
