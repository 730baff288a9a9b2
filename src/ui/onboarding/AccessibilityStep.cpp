/*
 * Builds the accessibility page and keeps its status line, button and hint in step with the trust
 * state. The constructor lays out the fixed texts once; showTrust() fills in the changing parts,
 * first directly and then on each trustedChanged signal. hasPane() decides both the wording and
 * the effect of a click: with a settings pane the button opens it, without one open() requests the
 * trust itself and has the shared trust state read again.
 */
#include "ui/onboarding/AccessibilityStep.h"

#include "core/Localization.h"
#include "model/shell/AccessibilityTrust.h"
#include "platform/Accessibility.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SystemPane.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/onboarding/PermissionBox.h"
#include "ui/onboarding/OnboardingServices.h"
#include "ui/settings/StatusLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

AccessibilityStep::AccessibilityStep(const OnboardingContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::section);
    layout->addWidget(OnboardingText::primary(L("Damit Gesten in der geöffneten Notch ankommen."),
                                              TextRole::headline.withWeight(QFont::DemiBold), this));

    auto* box = new PermissionBox(L("Bedienungshilfen"), QStringLiteral("cursorarrow.motionlines"), this);
    box->add(OnboardingText::primary(
        L("kelto verwendet diese Freigabe für zuverlässiges seitliches Wischen, bestimmte Tastenkürzel und "
          "Systemsteuerungen. Groks Nutzung und das optionale Mitteilungen-Widget benötigen sie ebenfalls."),
        TextRole::body, box));
    box->add(OnboardingText::secondary(
        L("Ohne Freigabe kannst du kelto weiterhin nutzen und Seiten anklicken. Gesten und die genannten Funktionen "
          "können eingeschränkt sein."),
        TextRole::body, box));
    m_status = new StatusLabel(L("Status nicht geprüft"), StatusLabel::Tone::Working, box);
    box->add(m_status);
    // Created without a title, as is the hint below: showTrust() sets both, since their wording
    // depends on hasPane() and, for the button, on the trust.
    m_open = new QPushButton(box);
    m_open->setObjectName(QStringLiteral("openAccessibility"));
    box->add(m_open);
    m_hint = OnboardingText::secondary(QString(), TextRole::caption, box);
    box->add(m_hint);
    layout->addWidget(box);
    layout->addWidget(OnboardingText::secondary(
        L("Nur freigeben, wenn du diese Funktionen möchtest. Du kannst die Freigabe später in Datenschutz & "
          "Sicherheit wieder entziehen."),
        TextRole::body, this));
    layout->addStretch(1);

    connect(m_open, &QPushButton::clicked, this, &AccessibilityStep::open);
    connect(&m_context.trust, &AccessibilityTrust::trustedChanged, this, &AccessibilityStep::showTrust);
    showTrust();
}

void AccessibilityStep::showTrust() {
    // Tested first, since without the interface there is nothing to grant and the trust value has
    // no meaning. A later call that finds the interface shows the button and hint again through
    // setVisible() at the end.
    if (!m_context.services.accessibility.isAvailable()) {
        m_status->setStatus(L("Dieser Desktop bietet keine Bedienungshilfen-Schnittstelle (AT-SPI) an."),
                            StatusLabel::Tone::Off);
        m_open->hide();
        m_hint->hide();
        return;
    }
    const std::optional<bool> trusted = m_context.trust.trusted();
    // `!trusted` tests for an empty optional, not for the value false: empty reads as unchecked,
    // while false reads as not granted.
    if (!trusted)
        m_status->setStatus(L("Status nicht geprüft"), StatusLabel::Tone::Working);
    else if (*trusted)
        m_status->setStatus(L("Erlaubt"), StatusLabel::Tone::Ok);
    else
        m_status->setStatus(L("Noch nicht freigegeben"), StatusLabel::Tone::Attention);
    if (hasPane()) {
        m_open->setText(trusted.value_or(false) ? L("In Systemeinstellungen ansehen …")
                                                : L("Bedienungshilfen öffnen …"));
        m_hint->setText(L("Aktiviere dort kelto und kehre dann zu diesem Fenster zurück."));
    } else {
        // Without a settings pane to send the user to, the button switches
        // the session's accessibility bus on, which is what granting means here.
        m_open->setText(L("Bedienungshilfen einschalten"));
        m_hint->setText(L("Schaltet die Bedienungshilfen-Schnittstelle (AT-SPI) dieser Sitzung ein."));
    }
    // With a pane the button stays even once access is granted, as the user can look at the
    // setting there. Without one, a granted trust leaves nothing to switch on: trusted = true
    // gives false || !true, so both hide, while an empty or false value keeps them shown.
    const bool offered = hasPane() || !trusted.value_or(false);
    m_open->setVisible(offered);
    m_hint->setVisible(offered);
}

bool AccessibilityStep::hasPane() {
    return SystemPane::exists(QStringLiteral("Privacy_Accessibility"));
}

void AccessibilityStep::open() {
    // The same test as in showTrust(), so that a click does what the button's title says.
    if (hasPane()) {
        SystemPane::open(m_context.services.workspace, QStringLiteral("Privacy_Accessibility"));
        return;
    }
    m_context.services.accessibility.requestTrust();
    // The request goes out first on the same bus, so this read sees it.
    m_context.trust.refresh();
}

}  // namespace kelto
