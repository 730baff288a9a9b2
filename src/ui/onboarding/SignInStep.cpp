/*
 * Lists a sign-in row for each provider chosen in the flow, or a hint when there are none. The
 * rows follow the account store by themselves, so this step has nothing to update after it is
 * built.
 */
#include "ui/onboarding/SignInStep.h"

#include "core/Localization.h"
#include "model/shell/OnboardingFlow.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/SignInRow.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

SignInStep::SignInStep(const OnboardingContext& context, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xxLarge);
    // Read once: a later change of the choice shows only in a new SignInStep, which the window
    // builds each time it shows the step.
    const QList<ProviderKind> kinds = context.flow.chosenKinds();
    if (kinds.isEmpty()) {
        layout->addWidget(OnboardingText::secondary(
            L("Kein Anbieter gewählt — du kannst kelto auch so nutzen und später unter Einstellungen → Anbieter "
              "einen hinzufügen."),
            TextRole::body, this));
    } else {
        layout->addWidget(OnboardingText::secondary(
            L("Die Anmeldung öffnet die Seite des Anbieters im Browser. Danach liest kelto, mit welchem Konto das "
              "Werkzeug angemeldet ist."),
            TextRole::body, this));
        // The line follows every row, the last one too: three providers give three rows and three
        // lines.
        for (const ProviderKind& kind : kinds) {
            layout->addWidget(new SignInRow(kind, context, this));
            auto* divider = new QFrame(this);
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Sunken);
            layout->addWidget(divider);
        }
    }
    layout->addStretch(1);
}

}  // namespace kelto
