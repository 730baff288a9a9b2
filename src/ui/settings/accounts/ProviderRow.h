#pragma once

#include "model/providers/ProviderCatalog.h"
#include "model/providers/ProviderKind.h"
#include "ui/settings/accounts/AccountsSettingsContext.h"
#include "ui/settings/StatusLabel.h"

#include <QWidget>

class QHBoxLayout;
class QMenu;
class QMessageBox;
class QPushButton;
class QToolButton;

namespace kelto {

// One coding-agent provider on the providers page (and in the first-launch
// window): icon, name and origin, how the program reaches it, what it can
// do, and for a provider that is on its setup state. The trailing controls
// switch it on, sign a built-in agent in (in the background or in the
// user's terminal), cancel a running sign-in, switch it off, show or remove
// a user-defined provider's file, and move a plain-text token of one into
// the secret store. The row follows the account store as it checks.
class ProviderRow : public QWidget {
    Q_OBJECT

public:
    // `connected`: the provider is on.
    ProviderRow(const ProviderKind& kind, bool connected, const AccountsSettingsContext& context,
                QWidget* parent = nullptr);

    const ProviderKind& kind() const { return m_kind; }
    // The setup line of a connected row.
    ProviderCatalog::Setup setup() const;
    static StatusLabel::Tone tone(const ProviderCatalog::Setup& setup);
    QMenu* moreMenu() const { return m_moreMenu; }
    // The removal question while it is shown.
    QMessageBox* removalQuestion() const { return m_question; }

private:
    QWidget* makeSummary();
    QWidget* makeTokenWarning();
    void fillMoreMenu();
    void showAccount();
    void addSignInControls();
    QPushButton* addButton(const QString& objectName, const QString& text, bool link = false);
    void askRemoval();
    void remove();
    void moveToken();

    ProviderKind m_kind;
    bool m_connected;
    bool m_builtIn;
    AccountsSettingsContext m_context;
    StatusLabel* m_setup = nullptr;
    QHBoxLayout* m_signIn = nullptr;
    QToolButton* m_more = nullptr;
    QMenu* m_moreMenu = nullptr;
    QMessageBox* m_question = nullptr;
    StatusLabel* m_tokenLine = nullptr;
};

}  // namespace kelto
