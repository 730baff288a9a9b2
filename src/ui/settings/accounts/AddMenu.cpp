/*
 * Fills a button's popup menu once, from the providers that are off and from the roster as it
 * stands at construction. Nothing here listens for later changes, so the owner has to make a new
 * menu when the roster changes. Choosing a provider or an account acts on the services directly,
 * while the user-defined provider is only requested, through customProviderWanted().
 */
#include "ui/settings/accounts/AddMenu.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderControl.h"
#include "ui/kit/SymbolFont.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace kelto {

AddMenu::AddMenu(const QList<ProviderKind>& available, const AccountsSettingsContext& context, QWidget* parent)
    : QWidget(parent), m_button(new QToolButton(this)), m_menu(new QMenu(this)) {
    // The menu entries outlive the `context` parameter, so they capture pointers to the services
    // rather than the reference to the context.
    ProviderControl* providers = &context.setup.providers;
    AgentAccounts* accounts = &context.accounts;
    // Each heading is added only when entries follow it; the user-defined provider below is
    // offered in either case.
    if (!available.isEmpty()) {
        m_menu->addSection(L("Anbieter"));
        for (const ProviderKind& kind : available)
            connect(m_menu->addAction(kind.label()), &QAction::triggered, this,
                    [providers, kind] { providers->connectProvider(kind); });
    }
    m_menu->addSeparator();
    connect(m_menu->addAction(L("Eigener Anbieter …")), &QAction::triggered, this, &AddMenu::customProviderWanted);
    // Read from the roster because `available` holds only providers that are off, while another
    // account is offered for those that are on.
    const QList<ProviderKind> others = switchable(providers->providerRoster().enabled);
    if (!others.isEmpty()) {
        m_menu->addSection(L("Anderes Konto anmelden"));
        for (const ProviderKind& kind : others)
            connect(m_menu->addAction(L("%@ …", kind.label())), &QAction::triggered, this,
                    [accounts, kind] { accounts->signIn(kind); });
    }

    m_button->setObjectName(QStringLiteral("addMenu"));
    m_button->setText(L("Hinzufügen"));
    // The symbol is rendered to a pixmap here, with the ink, font height and pixel ratio of this
    // moment.
    const QColor ink = palette().color(QPalette::ButtonText);
    m_button->setIcon(QPixmap::fromImage(
        SymbolFont::image(SymbolName("plus"), fontMetrics().height(), ink, devicePixelRatioF())));
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setAutoRaise(true);
    // A click opens the menu at once; the button has no action of its own.
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setMenu(m_menu);
    m_button->setToolTip(L("Anbieter oder Konto hinzufügen"));
    m_button->setAccessibleName(L("Anbieter oder Konto hinzufügen"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    layout->addStretch(1);
}

// A filter that keeps the order: a custom provider, Codex, Claude Code gives Codex, Claude Code.
// An empty result leaves out the account section.
QList<ProviderKind> AddMenu::switchable(const QList<ProviderKind>& enabled) {
    QList<ProviderKind> kinds;
    for (const ProviderKind& kind : enabled) {
        if (kind == ProviderKind::claude() || kind == ProviderKind::codex())
            kinds << kind;
    }
    return kinds;
}

}  // namespace kelto
