/*
 * Derives everything variable in a row from one status. A change of the roster or the account
 * states calls showStatus(), which computes the status afresh, colours the label through tone()
 * and stores the result of action() in m_action. A click runs act(), which carries out the stored
 * action; the row does not update itself there but waits for the stores' signals.
 */
#include "ui/settings/accounts/CatalogRow.h"

#include "core/Localization.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderControl.h"
#include "platform/Workspace.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/accounts/CatalogIcon.h"
#include "ui/settings/accounts/RowText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

using ProviderCatalog::EntryStatus;
using Integration = ProviderCatalog::Integration;

namespace {

// A planned service shows what is planned, the others their note. Either may be empty, and the
// constructor then leaves the line out.
QString secondLine(const ProviderCatalog::Entry& entry) {
    return entry.integration.kind == Integration::Kind::Planned ? entry.integration.text : entry.note;
}

}  // namespace

// The entry is copied into the row, so the caller's may go; the services behind the context's
// references must outlive the row.
CatalogRow::CatalogRow(const ProviderCatalog::Entry& entry, const AccountsSettingsContext& context, QWidget* parent)
    : QWidget(parent), m_entry(entry), m_context(context) {
    auto* text = new QVBoxLayout;
    text->setSpacing(Spacing::tiny);
    text->addWidget(RowText::line(entry.name, this));
    if (const QString line = secondLine(entry); !line.isEmpty())
        text->addWidget(RowText::caption(line, this));
    // Empty and off only until showStatus() runs at the end of the constructor.
    m_status = new StatusLabel(QString(), StatusLabel::Tone::Off, this);
    m_status->setObjectName(QStringLiteral("catalogStatus"));
    text->addWidget(m_status);

    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("catalogAction"));
    // Connected once for all actions: what a click does depends on m_action at that moment.
    connect(m_button, &QPushButton::clicked, this, &CatalogRow::act);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, Spacing::tiny, 0, Spacing::tiny);
    layout->setSpacing(Spacing::xLarge);
    // Aligned to the top, so the icon stays beside the name when the text below takes several
    // lines.
    layout->addWidget(new CatalogIcon(entry, &context.icons, &context.applications, 26, this), 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    layout->addSpacing(Spacing::large);
    layout->addWidget(m_button, 0, Qt::AlignVCenter);

    connect(&context.setup.providers, &ProviderControl::providerRosterChanged, this, &CatalogRow::showStatus);
    connect(&context.accounts, &AgentAccounts::statesChanged, this, &CatalogRow::showStatus);
    // Has to come after m_status and m_button are made, as it writes to both.
    showStatus();
}

EntryStatus CatalogRow::status() const {
    return ProviderCatalog::status(m_entry, m_context.setup.providers.providerRoster(), m_context.accounts);
}

StatusLabel::Tone CatalogRow::tone(const EntryStatus& status) {
    switch (status.kind) {
    case EntryStatus::Kind::Linked:
        return StatusLabel::Tone::Ok;
    case EntryStatus::Kind::AccountProblem:
        return StatusLabel::Tone::Attention;
    case EntryStatus::Kind::NotChecked:
        return StatusLabel::Tone::Working;
    case EntryStatus::Kind::NotAdded:
    case EntryStatus::Kind::ComingSoon:
    case EntryStatus::Kind::BrowserOnly:
        return StatusLabel::Tone::Off;
    }
    return StatusLabel::Tone::Off;
}

// SetUp and Add are returned only for an adapter that names a provider, and act() relies on this
// when it dereferences the provider. A service that is not added therefore gets Add with such an
// adapter and None without. Open needs no provider, only the entry's address.
CatalogRow::Action CatalogRow::action(const ProviderCatalog::Entry& entry, const EntryStatus& status) {
    const bool adapter = entry.integration.kind == Integration::Kind::Adapter && entry.integration.provider;
    switch (status.kind) {
    case EntryStatus::Kind::AccountProblem:
        return adapter ? Action::SetUp : Action::None;
    case EntryStatus::Kind::NotAdded:
        return adapter ? Action::Add : Action::None;
    case EntryStatus::Kind::ComingSoon:
    case EntryStatus::Kind::BrowserOnly:
        return Action::Open;
    case EntryStatus::Kind::Linked:
    case EntryStatus::Kind::NotChecked:
        return Action::None;
    }
    return Action::None;
}

void CatalogRow::showStatus() {
    const EntryStatus now = status();
    m_status->setStatus(now.text(), tone(now));
    // Stored together with the button's text, so a click does what the button says.
    m_action = action(m_entry, now);
    switch (m_action) {
    case Action::SetUp:
        m_button->setText(L("Einrichten"));
        break;
    case Action::Add:
        m_button->setText(L("Hinzufügen"));
        break;
    case Action::Open:
        m_button->setText(L("Öffnen"));
        break;
    // The old text may stay, since the button is hidden below.
    case Action::None:
        break;
    }
    // Put together after the switch to pick up the new text. The name tells equal buttons of
    // different rows apart for a screen reader: "Öffnen – Meta AI".
    m_button->setAccessibleName(m_button->text() + QStringLiteral(" – ") + m_entry.name);
    m_button->setVisible(m_action != Action::None);
}

void CatalogRow::act() {
    // May be empty, for instance for a service that is only opened in the browser; it is
    // dereferenced just in the two cases for which action() has checked it.
    const std::optional<ProviderKind> kind = m_entry.integration.provider;
    switch (m_action) {
    case Action::SetUp:
        m_context.accounts.signIn(*kind);
        break;
    case Action::Add:
        m_context.setup.providers.connectProvider(*kind);
        break;
    case Action::Open:
        m_context.workspace.openUrl(m_entry.url);
        break;
    case Action::None:
        break;
    }
}

}  // namespace kelto
