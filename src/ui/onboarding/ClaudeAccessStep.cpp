/*
 * Explains which local data is read, and asks for the login consent where it is of use. The
 * constructor picks the upper part by the flow's chosen kinds: the consent box with its button, or
 * a sentence saying that the access is not needed. The box about local chats and projects follows
 * in both cases and is text alone.
 */
#include "ui/onboarding/ClaudeAccessStep.h"

#include "core/Localization.h"
#include "model/shell/OnboardingFlow.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/ClaudeLoginPermission.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/PermissionBox.h"
#include "ui/onboarding/OnboardingServices.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

ClaudeAccessStep::ClaudeAccessStep(const OnboardingContext& context, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::section);
    // Read once while the page is built, so a page made before the choice changed keeps its old
    // upper part.
    if (context.flow.chosenKinds().contains(ProviderKind::claude())) {
        // Takes pointers because the box can also work without these services; here both are
        // present, so its button is shown.
        layout->addWidget(
            new ClaudeLoginPermission(&context.services.claudeUsage, &context.services.providers, this));
    } else {
        layout->addWidget(OnboardingText::primary(
            L("Du hast Claude nicht ausgewählt. Für deine gewählten Anbieter ist dieser Schlüsselbund-Zugriff nicht "
              "nötig."),
            TextRole::body, this));
    }

    auto* files = new PermissionBox(L("Lokale Chats und Projekte"), QStringLiteral("folder"), this);
    files->add(OnboardingText::primary(
        L("Für Codex und Claude Code liest kelto die lokalen Anmeldedaten, Nutzungsangaben und Sitzungen der "
          "jeweiligen Werkzeuge. Wenn du einen Chat fortsetzt, wird deine Nachricht über das ausgewählte Werkzeug "
          "an dessen Anbieter gesendet."),
        TextRole::body, files));
    files->add(OnboardingText::secondary(
        L("macOS kann außerdem nach Zugriff auf einen geschützten Projektordner oder nach Automation für Terminal "
          "fragen, wenn du ihn öffnest. Erlaube das nur für Projekte, mit denen du in kelto arbeiten möchtest. "
          "Vollständiger Festplattenzugriff ist kein pauschaler Einrichtungsschritt."),
        TextRole::body, files));
    layout->addWidget(files);
    layout->addStretch(1);
}

}  // namespace kelto
