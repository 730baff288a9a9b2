/*
 * Puts the title and its explanation in a column on the leading side and the controls in a layout
 * of their own, which addControl() extends at its end.
 */
#include "ui/settings/accounts/ProviderLabelledRow.h"

#include "ui/kit/Spacing.h"
#include "ui/settings/accounts/RowText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

ProviderLabelledRow::ProviderLabelledRow(const QString& title, const QString& line, QWidget* parent)
    : QWidget(parent), m_controls(new QHBoxLayout) {
    auto* text = new QVBoxLayout;
    text->setSpacing(Spacing::tiny);
    text->addWidget(RowText::line(title, this));
    text->addWidget(RowText::caption(line, this));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, Spacing::xSmall, 0, Spacing::xSmall);
    layout->setSpacing(Spacing::large);
    // The stretch of 1 gives spare width to the text; the controls keep their own.
    layout->addLayout(text, 1);
    m_controls->setSpacing(Spacing::large);
    layout->addLayout(m_controls);
}

void ProviderLabelledRow::addControl(QWidget* control) {
    control->setParent(this);
    m_controls->addWidget(control, 0, Qt::AlignVCenter);
}

}  // namespace kelto
