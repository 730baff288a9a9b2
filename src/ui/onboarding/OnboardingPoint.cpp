/*
 * Builds a row from a symbol and a wrapping text, which takes all the width the symbol leaves.
 */
#include "ui/onboarding/OnboardingPoint.h"

#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kelto {

OnboardingPoint::OnboardingPoint(const QString& text, const QString& symbol, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::large);
    // Top alignment keeps the symbol beside the first line when the text wraps.
    layout->addWidget(OnboardingText::symbol(symbol, 20, this), 0, Qt::AlignTop);
    layout->addWidget(OnboardingText::primary(text, TextRole::body, this), 1);
    setAccessibleName(text);
}

}  // namespace kelto
