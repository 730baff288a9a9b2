#pragma once

#include "model/providers/ProviderKind.h"
#include "ui/settings/accounts/AccountsSettingsContext.h"

#include <QWidget>

class QMenu;
class QToolButton;

namespace kelto {

// The "Hinzufügen" menu of the providers in use: switch on another
// provider, make a user-defined one, or sign Claude Code or Codex in with
// another account.
class AddMenu : public QWidget {
    Q_OBJECT

public:
    // `available`: the providers that are off, in the page's order.
    AddMenu(const QList<ProviderKind>& available, const AccountsSettingsContext& context, QWidget* parent = nullptr);

    QMenu* menu() const { return m_menu; }

    // The agents that can sign in with another account: the enabled ones
    // among Claude Code and Codex, in the roster's order.
    static QList<ProviderKind> switchable(const QList<ProviderKind>& enabled);

Q_SIGNALS:
    // "Eigener Anbieter …" was chosen.
    void customProviderWanted();

private:
    QToolButton* m_button;
    QMenu* m_menu;
};

}  // namespace kelto
