/*
 * Stacks a titled box and a footnote in one column and lets both texts change later. The footnote
 * widget exists even when its text is empty and is merely hidden, so setFooter() can bring it back
 * without touching the layout.
 */
#include "ui/settings/common/FormSection.h"

#include "ui/settings/Note.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace kelto {

namespace {
// The footnote starts where the rows inside the box do.
constexpr int kFooterIndent = 8;
}  // namespace

FormSection::FormSection(const QString& header, const QString& footer, QWidget* parent)
    : QWidget(parent), m_box(new QGroupBox(header, this)), m_footer(new Note(footer, this)) {
    // The box needs a layout from the start, since addRow() uses it without a check.
    new QVBoxLayout(m_box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    m_footer->setContentsMargins(kFooterIndent, 0, kFooterIndent, 0);
    m_footer->setVisible(!footer.isEmpty());
    layout->addWidget(m_footer);
}

void FormSection::setHeader(const QString& header) { m_box->setTitle(header); }

void FormSection::setFooter(const QString& footer) {
    m_footer->setText(footer);
    m_footer->setVisible(!footer.isEmpty());
}

QString FormSection::header() const { return m_box->title(); }

QString FormSection::footer() const { return m_footer->text(); }

QWidget* FormSection::box() const {
    return m_box;
}

QLayout* FormSection::rows() const {
    return m_box->layout();
}

void FormSection::setRows(QLayout* layout) {
    // Qt refuses a second layout on a widget that already has one, so the old one goes first.
    // Deleting it does not delete the rows it arranged, so call this before adding any.
    delete m_box->layout();
    m_box->setLayout(layout);
}

void FormSection::addRow(QWidget* row) {
    row->setParent(m_box);
    m_box->layout()->addWidget(row);
}

}  // namespace kelto
