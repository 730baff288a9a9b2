#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

class QPushButton;

namespace kelto {

class StatusLabel;

// The accessibility step: why the program would like the desktop's
// accessibility interface, whether it has it, and the way to the desktop's
// settings. It never switches anything on by itself.
class AccessibilityStep : public QWidget {
    Q_OBJECT

public:
    AccessibilityStep(const OnboardingContext& context, QWidget* parent = nullptr);

private:
    void showTrust();

    OnboardingContext m_context;
    StatusLabel* m_status = nullptr;
    QPushButton* m_open = nullptr;
};

}  // namespace kelto
