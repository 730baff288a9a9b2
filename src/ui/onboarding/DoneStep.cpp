/*
 * Closes the setup with three fixed texts, and needs no services or flow as it neither reads nor
 * changes any state.
 */
#include "ui/onboarding/DoneStep.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

DoneStep::DoneStep(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::xxLarge);
    layout->addWidget(OnboardingText::primary(L("Fahr mit dem Zeiger in die Notch oder Dynamic Island, um kelto zu öffnen."),
                                              TextRole::headline.withWeight(QFont::DemiBold), this));
    // This text and the next spell out paths through the settings, so they have to follow when a
    // page or button there is renamed.
    layout->addWidget(OnboardingText::secondary(
        L("Diese Einrichtung findest du jederzeit wieder unter Einstellungen → Anbieter → „Einrichtung zeigen“."),
        TextRole::body, this));
    layout->addWidget(OnboardingText::secondary(
        L("Fehlende Freigaben kannst du unter Einstellungen → Berechtigungen nachholen. Deine Auswahl bleibt "
          "erhalten, wenn du kelto aktualisierst."),
        TextRole::body, this));
    // Takes up the spare height, so the texts stay together at the top.
    layout->addStretch(1);
}

}  // namespace kelto
