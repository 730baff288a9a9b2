/*
 * Puts the provider catalogue into one foldable section. The constructor creates a row for each
 * entry up front, so folding merely hides or shows their container. The button's checked state is
 * the sole record of open or closed: isOpen() reads it, and clicks and calls from code both end in
 * setOpen().
 */
#include "ui/settings/accounts/ProviderCatalogSection.h"

#include "core/Localization.h"
#include "model/providers/ProviderCatalog.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/accounts/CatalogRow.h"
#include "ui/settings/accounts/DisclosureButton.h"
#include "ui/settings/accounts/ProviderFormSection.h"
#include "ui/settings/accounts/RowText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kelto {

ProviderCatalogSection::ProviderCatalogSection(const AccountsSettingsContext& context, QWidget* parent)
    : QWidget(parent) {
    const QList<ProviderCatalog::Entry>& entries = ProviderCatalog::entries();
    // An empty title leaves out the section header; the disclosure button takes its place.
    auto* section = new ProviderFormSection(QString(), this);

    auto* head = new QWidget(section);
    auto* headLayout = new QVBoxLayout(head);
    headLayout->setContentsMargins(0, 0, 0, 0);
    headLayout->setSpacing(Spacing::tiny);
    m_disclosure = new DisclosureButton(L("Anbieter-Katalog"), head);
    m_disclosure->setObjectName(QStringLiteral("catalogDisclosure"));
    headLayout->addWidget(m_disclosure);
    headLayout->addWidget(RowText::caption(L("%lld bekannte KI-Anbieter und was kelto jeweils kann.", entries.size()), head));

    // The rows belong to the disclosure's row, so no hairline stays behind
    // while they are folded away.
    m_rows = new QWidget(head);
    auto* rowsLayout = new QVBoxLayout(m_rows);
    rowsLayout->setContentsMargins(0, Spacing::large, 0, 0);
    rowsLayout->setSpacing(Spacing::large);
    for (const ProviderCatalog::Entry& entry : entries) {
        auto* row = new CatalogRow(entry, context, m_rows);
        row->setObjectName(QStringLiteral("catalog-") + entry.id);
        rowsLayout->addWidget(row);
    }
    headLayout->addWidget(m_rows);
    section->addRow(head);
    section->setFooter(
        L("„Nur im Browser“ öffnet die Seite des Anbieters — Chat und Aufgaben gibt es dort nicht in kelto. Mit "
          "Kommandozeile oder HTTP-Schnittstelle kannst du einen davon als eigenen Anbieter hinzufügen; ein "
          "API-Schlüssel wird meist getrennt vom Abo abgerechnet."));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(section);
    connect(m_disclosure, &QToolButton::toggled, this, &ProviderCatalogSection::setOpen);
    // The button is already unchecked and sends no signal here; the call is needed to hide the
    // rows.
    setOpen(false);
}

bool ProviderCatalogSection::isOpen() const {
    return m_disclosure->isChecked();
}

void ProviderCatalogSection::setOpen(bool open) {
    // After a click the button already has this value and nothing is sent. Called from code with a
    // new value, setChecked() emits toggled, which enters setOpen() once more; there the value no
    // longer changes, so the recursion ends.
    m_disclosure->setChecked(open);
    m_rows->setVisible(open);
}

}  // namespace kelto
