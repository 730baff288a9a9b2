/*
 * Frames a heading row above a column that starts empty and is filled through add(), in the order
 * of the calls. The heading and the column are separate layouts, so the caller's spacing applies
 * between content rows only.
 */
#include "ui/onboarding/PermissionBox.h"

#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/onboarding/OnboardingText.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

PermissionBox::PermissionBox(const QString& title, const QString& symbol, QWidget* parent, int spacing)
    : QFrame(parent), m_content(new QVBoxLayout) {
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(title);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(Spacing::medium);
    heading->addWidget(OnboardingText::symbol(symbol, 18, this));
    heading->addWidget(OnboardingText::primary(title, TextRole::headline.withWeight(QFont::DemiBold), this), 1);

    m_content->setSpacing(spacing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::xxLarge, Spacing::xLarge, Spacing::xxLarge, Spacing::xxLarge);
    layout->setSpacing(Spacing::large);
    layout->addLayout(heading);
    layout->addLayout(m_content);
}

// A button keeps its own width at the start of its row; text and rows fill it.
void PermissionBox::add(QWidget* content) {
    content->setParent(this);
    const bool button = qobject_cast<QAbstractButton*>(content) != nullptr;
    // An empty alignment lets the widget fill the column. Check boxes are QAbstractButtons as
    // well, so they too stay at the left in their own width.
    m_content->addWidget(content, 0, button ? Qt::AlignLeft : Qt::Alignment());
}

}  // namespace kelto
