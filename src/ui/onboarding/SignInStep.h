#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

namespace kelto {

// The sign-in step: a sign-in row for each checked provider, or a word that
// none is checked.
class SignInStep : public QWidget {
    Q_OBJECT

public:
    SignInStep(const OnboardingContext& context, QWidget* parent = nullptr);
};

}  // namespace kelto
