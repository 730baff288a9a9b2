/*
 * Shows one provider and offers the actions its situation allows. Whether it is connected and
 * whether it is built in are fixed at construction and decide which parts exist: the setup line,
 * the menu, the token warning and the button that adds it. For a connected built-in agent, signals
 * from AgentAccounts lead to showAccount(), which rewrites the setup line and rebuilds the sign-in
 * buttons; the buttons call the store and leave the display to those signals. Changes to
 * user-defined providers go through ProviderControl and ProviderRegistry, with file and secret
 * work handed to the pool.
 */
#include "ui/settings/accounts/ProviderRow.h"

#include "core/Localization.h"
#include "core/Symbols.h"
#include "core/WorkPool.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderRegistry.h"
#include "platform/SecretStore.h"
#include "platform/Workspace.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/settings/AgentIcon.h"
#include "ui/settings/accounts/CapabilityList.h"
#include "ui/settings/accounts/LinkButton.h"
#include "ui/settings/accounts/OriginTag.h"
#include "ui/settings/accounts/RowText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelto {

using Setup = ProviderCatalog::Setup;
using State = AgentAccountState;

namespace {

// The provider's mark at the start of the row; the lines under the summary
// begin where the summary does.
constexpr int providerRowIconSide = 26;
constexpr int providerRowIconSpacing = Spacing::xLarge;

}  // namespace

ProviderRow::ProviderRow(const ProviderKind& kind, bool connected, const AccountsSettingsContext& context,
                         QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_connected(connected),
      m_builtIn(ProviderKind::isBuiltIn(kind.rawValue())),
      m_context(context) {
    setObjectName(QStringLiteral("provider-") + kind.rawValue());
    setAccessibleName(kind.label());
    auto* top = new QHBoxLayout;
    top->setSpacing(providerRowIconSpacing);
    top->addWidget(new AgentIcon(kind, &context.icons, providerRowIconSide, this), 0, Qt::AlignTop);
    // For a connected provider this creates m_setup, so it must run before showAccount() at the
    // end of the constructor.
    top->addWidget(makeSummary(), 1);
    top->addSpacing(Spacing::large);
    m_signIn = new QHBoxLayout;
    m_signIn->setSpacing(Spacing::large);
    top->addLayout(m_signIn);
    // A built-in provider that is off has nothing to put in the menu: it can neither be switched
    // off nor removed.
    if (m_connected || !m_builtIn) {
        m_more = new QToolButton(this);
        m_more->setObjectName(QStringLiteral("more"));
        m_more->setIcon(QPixmap::fromImage(SymbolFont::image(SymbolName("ellipsis.circle"), fontMetrics().height(),
                                                             palette().color(QPalette::ButtonText),
                                                             devicePixelRatioF())));
        m_more->setAutoRaise(true);
        m_more->setPopupMode(QToolButton::InstantPopup);
        m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        m_more->setToolTip(L("Mehr zu %@", kind.label()));
        m_more->setAccessibleName(L("Mehr zu %@", kind.label()));
        m_moreMenu = new QMenu(m_more);
        m_more->setMenu(m_moreMenu);
        fillMoreMenu();
    }
    // This button shares m_signIn with the sign-in controls. It survives because showAccount()
    // clears that layout just for connected built-in providers.
    if (!m_connected) {
        QPushButton* add = addButton(QStringLiteral("add"), L("Hinzufügen"));
        // The handler holds a copy of the kind and refers to the control, not to the row or the
        // context argument, which need not outlive the constructor.
        connect(add, &QPushButton::clicked, &context.setup.providers,
                [&providers = context.setup.providers, kind] { providers.connectProvider(kind); });
    }
    if (m_more)
        top->addWidget(m_more, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, Spacing::xSmall, 0, Spacing::xSmall);
    layout->setSpacing(Spacing::medium);
    layout->addLayout(top);
    if (m_connected && !m_builtIn && ProviderRegistry::hasPlainToken(kind.rawValue()))
        layout->addWidget(makeTokenWarning());

    // Other rows have no account state to follow: setup() gives a user-defined provider a constant
    // result, and an unconnected row has no setup line.
    if (m_connected && m_builtIn) {
        connect(&context.accounts, &AgentAccounts::statesChanged, this, &ProviderRow::showAccount);
        connect(&context.accounts, &AgentAccounts::loginPagesChanged, this, &ProviderRow::showAccount);
    }
    showAccount();
}

QWidget* ProviderRow::makeSummary() {
    auto* summary = new QWidget(this);
    auto* lines = new QVBoxLayout(summary);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(Spacing::tiny);
    auto* title = new QHBoxLayout;
    title->setSpacing(Spacing::medium);
    QLabel* name = RowText::line(m_kind.label(), summary, 1.0, true);
    name->setWordWrap(false);
    title->addWidget(name);
    title->addWidget(new OriginTag(m_builtIn ? ProviderCatalog::Origin::BuiltIn : ProviderCatalog::Origin::Custom,
                                   summary));
    title->addStretch(1);
    lines->addLayout(title);
    lines->addWidget(RowText::caption(ProviderCatalog::route(m_kind), summary));
    lines->addWidget(new CapabilityList(ProviderCatalog::capabilities(m_kind), summary));
    if (m_connected) {
        m_setup = new StatusLabel(QString(), StatusLabel::Tone::Working, summary);
        m_setup->setObjectName(QStringLiteral("setup"));
        lines->addSpacing(Spacing::hairline);
        lines->addWidget(m_setup);
    }
    return summary;
}

QWidget* ProviderRow::makeTokenWarning() {
    auto* warning = new QWidget(this);
    auto* layout = new QHBoxLayout(warning);
    // Icon side plus the gap after it, 26 + Spacing::xLarge, so the warning begins below the
    // summary text.
    layout->setContentsMargins(providerRowIconSide + providerRowIconSpacing, 0, 0, 0);
    layout->setSpacing(Spacing::large);
    m_tokenLine = new StatusLabel(L("Der Schlüssel steht im Klartext in der Datei."), StatusLabel::Tone::Attention,
                                  warning);
    m_tokenLine->setObjectName(QStringLiteral("plainToken"));
    layout->addWidget(m_tokenLine, 1);
    auto* move = new QPushButton(L("In den Schlüsselbund"), warning);
    move->setObjectName(QStringLiteral("moveToken"));
    connect(move, &QPushButton::clicked, this, &ProviderRow::moveToken);
    layout->addWidget(move, 0, Qt::AlignTop);
    return warning;
}

void ProviderRow::fillMoreMenu() {
    ProviderControl* providers = &m_context.setup.providers;
    const ProviderKind kind = m_kind;
    // The provider control is the receiver and the kind is copied, so the handler uses nothing of
    // the row.
    if (m_connected)
        connect(m_moreMenu->addAction(L("Nicht mehr in kelto zeigen")), &QAction::triggered, providers,
                [providers, kind] { providers->disconnectProvider(kind); });
    if (m_builtIn)
        return;
    // Looked up once, when the menu is built. A provider without a known file gets no entry for
    // showing it, but keeps the one for removal.
    const QString file = ProviderRegistry::files().value(kind.rawValue());
    if (!file.isEmpty()) {
        Workspace* workspace = &m_context.workspace;
        connect(m_moreMenu->addAction(L("Datei im Finder zeigen")), &QAction::triggered, this,
                [workspace, file] { workspace->revealFiles({file}); });
    }
    m_moreMenu->addSeparator();
    connect(m_moreMenu->addAction(L("Entfernen …")), &QAction::triggered, this, &ProviderRow::askRemoval);
}

Setup ProviderRow::setup() const {
    // A user-defined provider gets this fixed result without the account store being asked.
    if (!m_builtIn)
        return {Setup::Kind::AddedUnchecked, std::nullopt};
    return Setup::forAccount(m_context.accounts.state(m_kind));
}

StatusLabel::Tone ProviderRow::tone(const Setup& setup) {
    // Waiting states are shown as working, those the user has to act on as attention. There is no
    // default branch, so a compiler that checks enum switches can point out a kind added later;
    // the last return covers values outside the list.
    switch (setup.kind) {
    case Setup::Kind::Ready:
        return StatusLabel::Tone::Ok;
    case Setup::Kind::CheckPending:
    case Setup::Kind::SignInPending:
        return StatusLabel::Tone::Working;
    case Setup::Kind::SignInNeeded:
    case Setup::Kind::PermissionNeeded:
    case Setup::Kind::ToolMissing:
        return StatusLabel::Tone::Attention;
    case Setup::Kind::AddedUnchecked:
    case Setup::Kind::NotSetUp:
        return StatusLabel::Tone::Off;
    }
    return StatusLabel::Tone::Off;
}

void ProviderRow::showAccount() {
    if (m_setup) {
        const Setup now = setup();
        m_setup->setStatus(now.text(), tone(now));
    }
    if (m_connected && m_builtIn)
        addSignInControls();
}

QPushButton* ProviderRow::addButton(const QString& objectName, const QString& text, bool link) {
    QPushButton* button = link ? new LinkButton(text, this) : new QPushButton(text, this);
    button->setObjectName(objectName);
    // Turned off for each button made here; the sign-in button alone is made the default later,
    // explicitly.
    button->setAutoDefault(false);
    // Several rows can carry the same button text, so the provider's name is added for screen
    // readers, after a dash as in "Anmelden – Name".
    button->setAccessibleName(text + QStringLiteral(" – ") + m_kind.label());
    m_signIn->addWidget(button, 0, Qt::AlignVCenter);
    return button;
}

// The controls that fit the agent's account state, made anew at each change.
void ProviderRow::addSignInControls() {
    // The buttons are children of the row, so taking the item out of the layout would leave them
    // on screen; the widget has to be deleted as well.
    while (QLayoutItem* item = m_signIn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    AgentAccounts* accounts = &m_context.accounts;
    const ProviderKind kind = m_kind;
    const bool grok = kind == ProviderKind::grok();
    const std::optional<State> state = accounts->state(kind);
    const auto on = [this](QPushButton* button, auto action) { connect(button, &QPushButton::clicked, this, action); };
    // No stored state counts as unknown, and an unknown account gets no buttons.
    switch (state ? state->kind : State::Kind::Unknown) {
    case State::Kind::Unknown:
        break;
    case State::Kind::Missing:
        on(addButton(QStringLiteral("install"), L("Installieren …")), [accounts, kind] { accounts->install(kind); });
        break;
    case State::Kind::SignedOut: {
        // For grok the terminal link is left out here, as is the link for signing in again below.
        if (!grok)
            on(addButton(QStringLiteral("inTerminal"), L("Im Terminal"), true),
               [accounts, kind] { accounts->openInTerminal(kind); });
        QPushButton* signIn = addButton(QStringLiteral("signIn"), L("Anmelden"));
        signIn->setDefault(true);
        on(signIn, [accounts, kind] { accounts->signIn(kind); });
        break;
    }
    case State::Kind::NeedsPermission:
        on(addButton(QStringLiteral("grant"), L("Freigeben …")), [accounts, kind] { accounts->signIn(kind); });
        break;
    case State::Kind::SigningIn:
        // The page may become known while the state stays at SigningIn; loginPagesChanged then
        // rebuilds the controls and the link appears.
        if (accounts->loginPages().contains(kind))
            on(addButton(QStringLiteral("openPage"), L("Seite öffnen"), true),
               [accounts, kind] { accounts->openLoginPage(kind); });
        on(addButton(QStringLiteral("cancel"), L("Abbrechen")), [accounts, kind] { accounts->cancelSignIn(kind); });
        break;
    case State::Kind::SignedIn:
        if (!grok)
            on(addButton(QStringLiteral("signInAgain"), L("Neu anmelden"), true),
               [accounts, kind] { accounts->signIn(kind); });
        break;
    }
}

void ProviderRow::askRemoval() {
    if (m_question)
        return;
    m_question = new QMessageBox(QMessageBox::Warning, L("„%@“ entfernen?", m_kind.label()),
                                 L("„%@“ entfernen?", m_kind.label()), QMessageBox::Cancel, this);
    m_question->setInformativeText(L("Die Datei kommt in den Papierkorb, ein gespeicherter Schlüssel aus dem "
                                     "Schlüsselbund."));
    QPushButton* remove = m_question->addButton(L("Entfernen"), QMessageBox::DestructiveRole);
    connect(remove, &QPushButton::clicked, this, &ProviderRow::remove);
    connect(m_question, &QMessageBox::finished, this, [this] {
        // The box is still emitting finished, so it is deleted later; clearing the pointer at once
        // lets askRemoval() ask again.
        m_question->deleteLater();
        m_question = nullptr;
    });
    // open() returns at once, so the answer arrives through the signals connected above.
    m_question->open();
}

// The row may be gone once the roster changes: what follows the switch-off
// holds on to the services only.
void ProviderRow::remove() {
    // Services and id are put into locals first, because disconnectProvider() may lead to the
    // row's deletion; after that call no member is read.
    ProviderControl* providers = &m_context.setup.providers;
    SecretStore* secrets = &m_context.setup.secrets;
    WorkPool& pool = m_context.setup.pool;
    const QString id = m_kind.rawValue();
    providers->disconnectProvider(m_kind);
    // The reload is the follow-up to the removal, not a parallel step, so the files are read again
    // after the registry has done its work.
    pool.run(
        providers, [id, secrets] { ProviderRegistry::remove(id, *secrets); },
        [providers] { providers->reloadCustomProviders(); });
}

void ProviderRow::moveToken() {
    ProviderControl* providers = &m_context.setup.providers;
    SecretStore* secrets = &m_context.setup.secrets;
    const QString id = m_kind.rawValue();
    // Here the row is the receiver, unlike in remove(), because the result is written to
    // m_tokenLine. That pointer is set, as the button leading here is made together with the line.
    m_context.setup.pool.run(
        this, [id, secrets] { return ProviderRegistry::moveTokenToKeychain(id, *secrets); },
        [this, providers](const std::optional<ProviderSaveError>& error) {
            // No value means success and starts a reload. On an error the warning line shows the
            // reason and the button stays, so the user can try again.
            if (error)
                m_tokenLine->setStatus(error->description(), StatusLabel::Tone::Attention);
            else
                providers->reloadCustomProviders();
        });
}

}  // namespace kelto
