/*
 * Stacks a check box over a wrapped secondary label and indents the label by the style's own
 * measures, so both texts begin at the same left edge.
 */
#include "ui/settings/general/SubLineSwitch.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace kelto {

SubLineSwitch::SubLineSwitch(const QString& title, const QString& subLine, QWidget* parent)
    : QWidget(parent), m_box(new QCheckBox(title, this)), m_subLine(new QLabel(subLine, this)) {
    m_box->setAccessibleDescription(subLine);
    // Plain text keeps a sub-line with characters such as "<" from being read as markup.
    m_subLine->setTextFormat(Qt::PlainText);
    m_subLine->setWordWrap(true);
    m_subLine->setForegroundRole(QPalette::PlaceholderText);
    // The sub-line starts where the title does, past the check mark.
    QStyleOptionButton option;
    // Gives the style the check box's own state and font to measure with. An indicator 16 wide and
    // a spacing of 6, for example, indent the sub-line by 22.
    option.initFrom(m_box);
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, m_box) +
                       style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, m_box);
    m_subLine->setContentsMargins(indent, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_box);
    layout->addWidget(m_subLine);
}

}  // namespace kelto
