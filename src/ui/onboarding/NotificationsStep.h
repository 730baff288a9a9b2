#pragma once

#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace kelto {

class StatusLabel;

// The step on notifications about finished agent tasks: the switch that
// turns them on and whether the desktop's notification service takes them.
class NotificationsStep : public QWidget {
    Q_OBJECT

public:
    NotificationsStep(const OnboardingContext& context, QWidget* parent = nullptr);

private:
    void showPermission();

    OnboardingContext m_context;
    QCheckBox* m_notify = nullptr;
    QPushButton* m_allow = nullptr;
    StatusLabel* m_status = nullptr;
};

}  // namespace kelto
