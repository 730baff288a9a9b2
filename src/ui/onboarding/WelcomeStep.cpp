/*
 * Builds the opening page from fixed texts: what the program shows, a dividing line, then how it
 * treats access and sign-ins. It takes no context, since it reads no store and changes nothing.
 * Each point pairs a text that goes through L() with the name of a symbol, which is not
 * translated.
 */
#include "ui/onboarding/WelcomeStep.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingPoint.h"
#include "ui/onboarding/OnboardingText.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

WelcomeStep::WelcomeStep(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::section);
    // One style for both headings, so the two halves of the page look alike.
    const TextStyle headline = TextRole::headline.withWeight(QFont::DemiBold);
    layout->addWidget(OnboardingText::primary(L("kelto zeigt deine KI-Anbieter in der Notch."), headline, this));
    layout->addWidget(new OnboardingPoint(L("Wie viel vom Limit übrig ist"), QStringLiteral("gauge.with.dots.needle.33percent"), this));
    layout->addWidget(new OnboardingPoint(
        L("Chat und deine Claude-Code- und Codex-Sitzungen — weiterschreiben, wo es der Anbieter erlaubt"),
        QStringLiteral("bubble.left.and.bubble.right"), this));
    layout->addWidget(new OnboardingPoint(L("Eine Mitteilung, wenn eine Aufgabe fertig ist"), QStringLiteral("bell.badge"), this));

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    layout->addWidget(OnboardingText::primary(L("Du entscheidest über jeden Zugriff"), headline, this));
    // Neighbouring literals join into one string before L() gets it. A line that breaks between
    // words must therefore end in a space, or the words run together.
    layout->addWidget(new OnboardingPoint(
        L("Wir erklären zuerst den Zweck. Freigaben bestätigst du anschließend im Dialog von macOS. Du kannst jeden "
          "Schritt überspringen."),
        QStringLiteral("hand.raised"), this));
    layout->addWidget(new OnboardingPoint(
        L("Deine KI-Anmeldung bleibt beim Anbieter. Für Claude fragt macOS gegebenenfalls nach dem Passwort deines "
          "Mac-Schlüsselbunds; du gibst es ausschließlich im Systemdialog ein."),
        QStringLiteral("key"), this));
    layout->addWidget(new OnboardingPoint(
        L("Keine Chats aus Browsern oder Web-Apps auslesen. Was ein Anbieter nicht offiziell anbietet, zeigt kelto "
          "als „nicht verfügbar“."),
        QStringLiteral("eye.slash"), this));
    layout->addWidget(new OnboardingPoint(
        L("Ein Abo schließt nicht automatisch API-Nutzung ein. Wo ein API-Schlüssel nötig ist, sagt kelto das "
          "vorher."),
        QStringLiteral("creditcard"), this));
    // Takes up spare height when the page is shorter than the scroll area; without it the rows
    // would spread apart. A longer page scrolls.
    layout->addStretch(1);
}

}  // namespace kelto
