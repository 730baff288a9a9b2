/*
 * Turns one provider's account state into a status line and up to two buttons. showState() does
 * all of this from the account store and keeps no state of its own, so it can run at any time. It
 * runs at construction, after a press of the action button and on both of the store's signals.
 */
#include "ui/onboarding/SignInRow.h"

#include "core/Localization.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderCatalog.h"
#include "model/shell/Onboarding.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/settings/AgentIcon.h"
#include "ui/onboarding/OnboardingServices.h"
#include "ui/settings/StatusLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

using Setup = ProviderCatalog::Setup;

// Kinds not named here fall to Attention, among them a missing tool, a needed permission and a
// needed sign-in. A kind added later does so too until it gets a case.
StatusLabel::Tone toneOf(Setup::Kind setup) {
    switch (setup) {
    case Setup::Kind::Ready: return StatusLabel::Tone::Ok;
    case Setup::Kind::CheckPending: return StatusLabel::Tone::Working;
    case Setup::Kind::AddedUnchecked:
    case Setup::Kind::NotSetUp: return StatusLabel::Tone::Off;
    default: return StatusLabel::Tone::Attention;
    }
}

// The button's title for the state; none when nothing is to be done.
QString actionTitle(Setup::Kind setup) {
    switch (setup) {
    case Setup::Kind::ToolMissing: return L("Installieren …");
    case Setup::Kind::PermissionNeeded: return L("Freigeben …");
    case Setup::Kind::SignInNeeded:
    // A pending check offers the sign-in as well, so the user need not wait for its result.
    case Setup::Kind::CheckPending: return L("Im Terminal anmelden …");
    default: return {};
    }
}

}  // namespace

SignInRow::SignInRow(const ProviderKind& kind, const OnboardingContext& context, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_context(context) {
    setAccessibleName(kind.label());
    auto* text = new QVBoxLayout;
    text->setSpacing(Spacing::tiny);
    text->addWidget(OnboardingText::primary(kind.label(), TextRole::body.withWeight(QFont::DemiBold), this));
    m_status = new StatusLabel(QString(), StatusLabel::Tone::Working, this);
    text->addWidget(m_status);

    m_action = new QPushButton(this);
    m_action->setObjectName(QStringLiteral("signIn-") + kind.rawValue());
    m_loginPage = new QPushButton(L("Anmeldeseite öffnen"), this);
    m_loginPage->setObjectName(QStringLiteral("loginPage-") + kind.rawValue());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xLarge);
    layout->addWidget(new AgentIcon(kind, &context.services.providerIcons, 26, this));
    layout->addLayout(text, 1);
    layout->addWidget(m_loginPage);
    layout->addWidget(m_action);

    AgentAccounts& accounts = context.services.accounts;
    connect(m_action, &QPushButton::clicked, this, [this, &accounts] {
        Onboarding::signIn(accounts, m_kind);
        // Shows a wait that signIn() has just begun at once, without relying on a signal from the
        // store.
        showState();
    });
    connect(m_loginPage, &QPushButton::clicked, this, [this, &accounts] { accounts.openLoginPage(m_kind); });
    connect(&accounts, &AgentAccounts::statesChanged, this, &SignInRow::showState);
    connect(&accounts, &AgentAccounts::loginPagesChanged, this, &SignInRow::showState);
    showState();
}

void SignInRow::showState() {
    const AgentAccounts& accounts = m_context.services.accounts;
    const Setup setup = Setup::forAccount(accounts.state(m_kind));
    // Ready wins over watching: a finished sign-in shows as such even while the store still
    // watches. With SignInNeeded and a watch running, the status says it is waiting, yet the
    // action button stays, as its title comes from the kind alone.
    const bool waiting = setup.kind != Setup::Kind::Ready && accounts.isWatching(m_kind);
    if (waiting)
        m_status->setStatus(L("Warte auf die Anmeldung im Terminal …"), StatusLabel::Tone::Working);
    else
        m_status->setStatus(setup.text(), toneOf(setup.kind));
    const QString title = actionTitle(setup.kind);
    m_action->setText(title);
    m_action->setVisible(!title.isEmpty());
    // The provider's name is added because several rows can carry the same button title, which a
    // screen reader could not tell apart.
    m_action->setAccessibleName(title + u' ' + m_kind.label());
    // Depends only on the store having a page for this provider, not on the state above.
    m_loginPage->setVisible(accounts.loginPages().contains(m_kind));
}

}  // namespace kelto
