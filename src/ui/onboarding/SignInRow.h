#pragma once

#include "model/providers/ProviderKind.h"
#include "ui/onboarding/OnboardingContext.h"

#include <QWidget>

class QPushButton;

namespace kelto {

class StatusLabel;

// One provider of the sign-in step: its picture and name, its sign-in state
// as the account store has it, and the action that fits the state: install
// the tool, sign in in the terminal, open the login page a running login
// printed. It follows the account store as it publishes.
class SignInRow : public QWidget {
    Q_OBJECT

public:
    SignInRow(const ProviderKind& kind, const OnboardingContext& context, QWidget* parent = nullptr);

private:
    void showState();

    ProviderKind m_kind;
    OnboardingContext m_context;
    StatusLabel* m_status = nullptr;
    QPushButton* m_action = nullptr;
    QPushButton* m_loginPage = nullptr;
};

}  // namespace kelto
