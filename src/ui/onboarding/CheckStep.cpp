/*
 * Lists a status row for each adapter the user has chosen, or a short note when there is none,
 * above a button that refreshes the accounts. The choice is read once, during construction, so a
 * changed choice needs a new CheckStep.
 */
#include "ui/onboarding/CheckStep.h"

#include "core/Localization.h"
#include "model/providers/AgentAccounts.h"
#include "model/shell/OnboardingFlow.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/CheckRow.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/OnboardingServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

CheckStep::CheckStep(const OnboardingContext& context, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xxLarge);
    bool any = false;
    for (const ProviderCatalog::Entry& entry : OnboardingFlow::adapters()) {
        if (!context.flow.isChosen(entry.id))
            continue;
        layout->addWidget(new CheckRow(entry, context, this));
        any = true;
    }
    if (!any)
        layout->addWidget(OnboardingText::secondary(L("Nichts zu prüfen."), TextRole::body, this));

    auto* again = new QPushButton(L("Erneut prüfen"), this);
    again->setObjectName(QStringLiteral("checkAgain"));
    // Captures the account store rather than `context`, which may not outlive the constructor. The
    // rows listen to the store themselves, so the button need not know them.
    connect(again, &QPushButton::clicked, this, [&accounts = context.services.accounts] { accounts.refresh(); });
    auto* row = new QHBoxLayout;
    row->addWidget(again);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

}  // namespace kelto
