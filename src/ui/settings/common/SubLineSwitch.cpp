/*
 * Combines a check box with an explanatory line aligned under its title. Callers connect to the
 * check box through box(), while this class keeps the visible line and the accessible description
 * the same.
 */
#include "ui/settings/common/SubLineSwitch.h"

#include "ui/kit/Spacing.h"
#include "ui/settings/Note.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace kelto {

SubLineSwitch::SubLineSwitch(const QString& title, const QString& subLine, QWidget* parent)
    : QWidget(parent), m_box(new QCheckBox(title, this)), m_subLine(new Note(subLine, this)) {
    m_box->setAccessibleDescription(subLine);
    // The sub-line starts where the title does, past the check mark.
    QStyleOptionButton option;
    // The style measures depend on the widget's state and font, so the option is filled from the
    // check box before they are queried.
    option.initFrom(m_box);
    // For example, an indicator 16 pixels wide with a label spacing of 6 indents the line by 22.
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, m_box) +
                       style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, m_box);
    m_subLine->setContentsMargins(indent, 0, 0, 0);
    m_subLine->setVisible(!subLine.isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::hairline);
    layout->addWidget(m_box);
    layout->addWidget(m_subLine);
}

// An empty text hides the line and clears the description too.
void SubLineSwitch::setSubLine(const QString& subLine) {
    m_subLine->setText(subLine);
    m_subLine->setVisible(!subLine.isEmpty());
    m_box->setAccessibleDescription(subLine);
}

QString SubLineSwitch::subLine() const { return m_subLine->text(); }

}  // namespace kelto
