/*
 * Stacks a titled box above an optional footnote that is fixed at construction. With an empty
 * footer no note is created at all, so the column holds just the box.
 */
#include "ui/settings/general/FormSection.h"

#include "ui/settings/Note.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace kelto {

namespace {
// The footnote starts where the rows inside the box do.
constexpr int kFooterIndent = 8;
}  // namespace

FormSection::FormSection(const QString& header, const QString& footer, QWidget* parent)
    : QWidget(parent), m_box(new QGroupBox(header, this)) {
    new QVBoxLayout(m_box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    if (!footer.isEmpty()) {
        auto* note = new Note(footer, this);
        note->setContentsMargins(kFooterIndent, 0, kFooterIndent, 0);
        layout->addWidget(note);
    }
}

QWidget* FormSection::box() const {
    return m_box;
}

QLayout* FormSection::rows() const {
    return m_box->layout();
}

// The section takes over the layout, which must not be null because addRow() uses it unchecked.
// The previous one is deleted first, as a widget accepts a single layout.
void FormSection::setRows(QLayout* layout) {
    delete m_box->layout();
    m_box->setLayout(layout);
}

// The box becomes the row's parent and so deletes it.
void FormSection::addRow(QWidget* row) {
    row->setParent(m_box);
    m_box->layout()->addWidget(row);
}

}  // namespace kelto
