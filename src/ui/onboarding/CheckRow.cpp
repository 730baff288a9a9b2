/*
 * Shows one provider's connection state and offers a sign-in when its account needs attention. The
 * constructor builds the row and subscribes to the account store and the provider roster; both
 * signals lead to showStatus(), which works the state out afresh from the two sources. The row
 * keeps no status of its own, so the order in which the signals arrive does not matter.
 */
#include "ui/onboarding/CheckRow.h"

#include "core/Localization.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderControl.h"
#include "model/shell/Onboarding.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/CatalogEntryIcon.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/OnboardingServices.h"
#include "ui/settings/StatusLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

using Status = ProviderCatalog::EntryStatus;

StatusLabel::Tone toneOf(Status::Kind status) {
    switch (status) {
    case Status::Kind::Linked: return StatusLabel::Tone::Ok;
    case Status::Kind::AccountProblem: return StatusLabel::Tone::Attention;
    case Status::Kind::NotChecked: return StatusLabel::Tone::Working;
    // Any kind not named above falls here and looks inactive, so a new kind that needs the user's
    // attention has to get its own case.
    default: return StatusLabel::Tone::Off;
    }
}

}  // namespace

CheckRow::CheckRow(const ProviderCatalog::Entry& entry, const OnboardingContext& context, QWidget* parent)
    : QWidget(parent), m_entry(entry), m_context(context) {
    setAccessibleName(entry.name);
    const OnboardingServices& services = context.services;
    auto* text = new QVBoxLayout;
    text->setSpacing(Spacing::tiny);
    text->addWidget(OnboardingText::primary(entry.name, TextRole::body, this));
    m_status = new StatusLabel(QString(), StatusLabel::Tone::Working, this);
    m_status->setFont(TextRole::caption.font(*m_status));
    text->addWidget(m_status);
    m_setUp = new QPushButton(L("Einrichten"), this);
    m_setUp->setObjectName(QStringLiteral("setUp-") + entry.id);
    m_setUp->setAccessibleName(L("Einrichten") + u' ' + entry.name);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xLarge);
    layout->addWidget(
        new CatalogEntryIcon(entry, 26, &services.applications, this));
    layout->addLayout(text, 1);
    layout->addWidget(m_setUp);

    // Works on the row's own copy of the entry, as the constructor's reference may be gone by the
    // time of the click. An entry without a provider has nothing to sign in to, so the click does
    // nothing.
    connect(m_setUp, &QPushButton::clicked, this, [this] {
        if (m_entry.integration.provider)
            Onboarding::signIn(m_context.services.accounts, *m_entry.integration.provider);
    });
    connect(&services.accounts, &AgentAccounts::statesChanged, this, &CheckRow::showStatus);
    connect(&services.providers, &ProviderControl::providerRosterChanged, this, &CheckRow::showStatus);
    // The signals report later changes; this call fills the label, created empty, and sets the
    // button's first visibility.
    showStatus();
}

void CheckRow::showStatus() {
    const OnboardingServices& services = m_context.services;
    const Status status =
        ProviderCatalog::status(m_entry, services.providers.providerRoster(), services.accounts.states());
    m_status->setStatus(status.text(), toneOf(status.kind));
    m_setUp->setVisible(status.kind == Status::Kind::AccountProblem);
}

}  // namespace kelto
