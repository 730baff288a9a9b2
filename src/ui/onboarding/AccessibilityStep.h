#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace kelto {

class StatusLabel;

// The accessibility step: why the program would like the desktop's
// accessibility interface, whether it has it, and the way to grant it: the
// desktop's settings where it has a pane for it, otherwise a button that
// switches the session's accessibility bus on. Nothing is switched on
// without that press.
class AccessibilityStep : public QWidget {
    Q_OBJECT

public:
    AccessibilityStep(const OnboardingContext& context, QWidget* parent = nullptr);

private:
    static bool hasPane();
    void showTrust();
    void open();

    OnboardingContext m_context;
    StatusLabel* m_status = nullptr;
    QPushButton* m_open = nullptr;
    QLabel* m_hint = nullptr;
};

}  // namespace kelto
