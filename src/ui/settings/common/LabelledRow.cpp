/*
 * Puts a title and a secondary line beside a control supplied by the caller and mirrors both texts
 * into the control's accessibility data. The control must not be null, as the constructor uses it
 * at once.
 */
#include "ui/settings/common/LabelledRow.h"

#include "ui/kit/Spacing.h"
#include "ui/settings/Note.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

LabelledRow::LabelledRow(const QString& title, const QString& subLine, QWidget* control, QWidget* parent)
    : QWidget(parent), m_control(control) {
    auto* titleLabel = new QLabel(title, this);
    // QLabel would otherwise guess the format and could render a title containing markup as rich
    // text.
    titleLabel->setTextFormat(Qt::PlainText);
    auto* subLineLabel = new Note(subLine, this);
    m_subLine = subLineLabel;
    subLineLabel->setVisible(!subLine.isEmpty());
    control->setParent(this);
    control->setAccessibleName(title);
    control->setAccessibleDescription(subLine);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hairline);
    texts->addWidget(titleLabel);
    texts->addWidget(subLineLabel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives spare width to the texts, which keeps the control at the trailing
    // edge.
    layout->addLayout(texts, 1);
    layout->addWidget(control, 0, Qt::AlignVCenter);
}

// Text, visibility and accessible description change together; an empty line is hidden so it takes
// no height.
void LabelledRow::setSubLine(const QString& subLine) {
    m_subLine->setText(subLine);
    m_subLine->setVisible(!subLine.isEmpty());
    m_control->setAccessibleDescription(subLine);
}

QString LabelledRow::subLine() const { return m_subLine->text(); }

}  // namespace kelto
