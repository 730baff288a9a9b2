/*
 * Stacks an optional header, a framed group and a footnote in one column, with the rows in the
 * group's own layout. addRow() and setFooter() can be called in either order, since they write to
 * different layouts.
 */
#include "ui/settings/accounts/ProviderFormSection.h"

#include "ui/kit/Spacing.h"
#include "ui/settings/Note.h"
#include "ui/settings/accounts/RowText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

// m_rows is built on m_group, so m_group must stay declared first: members are initialised in
// declaration order.
ProviderFormSection::ProviderFormSection(const QString& header, QWidget* parent)
    : QWidget(parent), m_group(new QFrame(this)), m_rows(new QVBoxLayout(m_group)), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(Spacing::medium);
    if (!header.isEmpty()) {
        QLabel* title = RowText::line(header, this, 1.0, true);
        title->setObjectName(QStringLiteral("sectionHeader"));
        m_layout->addWidget(title);
    }
    m_group->setFrameShape(QFrame::StyledPanel);
    m_group->setAutoFillBackground(true);
    m_group->setBackgroundRole(QPalette::Base);
    m_rows->setContentsMargins(Spacing::xxLarge, Spacing::large, Spacing::xxLarge, Spacing::large);
    m_rows->setSpacing(Spacing::large);
    m_layout->addWidget(m_group);
}

void ProviderFormSection::addRow(QWidget* row) {
    // The count includes hairlines, so three rows make five items; only the test against zero
    // matters.
    if (m_rows->count() > 0) {
        auto* hairline = new QFrame(m_group);
        hairline->setFrameShape(QFrame::HLine);
        hairline->setFrameShadow(QFrame::Plain);
        hairline->setForegroundRole(QPalette::Midlight);
        m_rows->addWidget(hairline);
    }
    // The group becomes the row's owner, whatever parent it was made with.
    row->setParent(m_group);
    m_rows->addWidget(row);
}

void ProviderFormSection::setFooter(const QString& text) {
    auto* note = new Note(text, this);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setObjectName(QStringLiteral("sectionFooter"));
    m_layout->addWidget(note);
}

}  // namespace kelto
