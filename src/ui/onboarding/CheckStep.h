#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

namespace kelto {

// The connection check: a status row for each checked provider and a button
// that checks the accounts again.
class CheckStep : public QWidget {
    Q_OBJECT

public:
    CheckStep(const OnboardingContext& context, QWidget* parent = nullptr);
};

}  // namespace kelto
