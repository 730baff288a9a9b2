#pragma once

#include "ui/onboarding/PermissionBox.h"

class QLabel;
class QPushButton;

namespace kelto {

class ClaudeUsageAPI;
class ProviderControl;

// The box in which the user allows the program to read Claude Code's login
// (its secret service item, else its own login file) for Claude's usage
// limits. The button reads the login once with that consent and shows what
// came of it; one read runs at a time, and each new one replaces the answer.
class ClaudeLoginPermission : public PermissionBox {
    Q_OBJECT

public:
    // `usage` and `providers` may be none (a smaller set-up): the button is
    // then left out.
    ClaudeLoginPermission(ClaudeUsageAPI* usage, ProviderControl* providers, QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }

private:
    void request();
    void setBusy(bool busy);

    ClaudeUsageAPI* m_usage;
    ProviderControl* m_providers;
    QPushButton* m_allow = nullptr;
    QLabel* m_result = nullptr;
    bool m_busy = false;
};

}  // namespace kelto
