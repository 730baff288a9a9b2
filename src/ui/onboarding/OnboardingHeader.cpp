/*
 * Lays out the mark beside two stacked labels and fills those labels from a step. Both start
 * empty, so showStep() has to run before title() and stepLine() return any text; these read the
 * labels back, as the step itself is not kept.
 */
#include "ui/onboarding/OnboardingHeader.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"
#include "ui/shell/KeltoMark.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

OnboardingHeader::OnboardingHeader(QWidget* parent) : QWidget(parent) {
    auto* mark = new QLabel(this);
    // Rendered at the screen's pixel ratio, so that 44 points get 88 pixels at a ratio of 2 and
    // stay sharp.
    mark->setPixmap(KeltoMark::icon().pixmap(QSize(44, 44), devicePixelRatioF()));
    mark->setFixedSize(44, 44);
    m_title = OnboardingText::primary(QString(), TextRole::title2.withWeight(QFont::DemiBold), this);
    m_title->setObjectName(QStringLiteral("stepTitle"));
    m_stepLine = OnboardingText::secondary(QString(), TextRole::callout, this);
    m_stepLine->setObjectName(QStringLiteral("stepLine"));

    auto* text = new QVBoxLayout;
    text->setSpacing(Spacing::tiny);
    text->addWidget(m_title);
    text->addWidget(m_stepLine);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Spacing::page, Spacing::section, Spacing::page, Spacing::section);
    layout->setSpacing(Spacing::group);
    layout->addWidget(mark);
    layout->addLayout(text, 1);
}

void OnboardingHeader::showStep(OnboardingStep step) {
    m_title->setText(OnboardingSteps::title(step));
    // Steps count from 0 in the code and from 1 on screen: the step with value 0 reads "Schritt
    // 1".
    m_stepLine->setText(L("Schritt %lld von %lld", qint64(step) + 1, qint64(OnboardingSteps::count)));
    setAccessibleName(m_title->text() + QStringLiteral(", ") + m_stepLine->text());
}

QString OnboardingHeader::title() const {
    return m_title->text();
}

QString OnboardingHeader::stepLine() const {
    return m_stepLine->text();
}

}  // namespace kelto
