#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

namespace kelto {

// The step on Claude's login and the local files: the consent to read
// Claude Code's login when Claude is checked, and what the program reads of
// the agents' local data.
class ClaudeAccessStep : public QWidget {
    Q_OBJECT

public:
    ClaudeAccessStep(const OnboardingContext& context, QWidget* parent = nullptr);
};

}  // namespace kelto
