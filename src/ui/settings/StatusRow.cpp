/*
 * Stacks a title over a StatusLabel and keeps an initially empty layout at the trailing side,
 * which addControl fills in the order of its calls. Later state changes go straight to the
 * StatusLabel.
 */
#include "ui/settings/StatusRow.h"

#include "ui/kit/Spacing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

namespace {
constexpr int statusRowControlSpacing = Spacing::xLarge;
}  // namespace

StatusRow::StatusRow(const QString& title, const QString& status, StatusLabel::Tone tone, QWidget* parent)
    : QWidget(parent), m_title(title), m_status(new StatusLabel(status, tone, this)), m_controls(new QHBoxLayout) {
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setTextFormat(Qt::PlainText);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hairline);
    texts->addWidget(titleLabel);
    texts->addWidget(m_status);
    m_controls->setSpacing(statusRowControlSpacing);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The texts take the spare width, which keeps the controls at the trailing edge.
    layout->addLayout(texts, 1);
    layout->addLayout(m_controls);
}

void StatusRow::addControl(QWidget* control) {
    control->setParent(this);
    // The title tells a screen reader which row a button belongs to; a description the caller has
    // set stays.
    if (control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(m_title);
    m_controls->addWidget(control, 0, Qt::AlignVCenter);
}

}  // namespace kelto
