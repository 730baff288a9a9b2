/*
 * Shows the roster as sections and makes those sections anew whenever it changes. A signal from
 * ProviderControl leads to scheduleRebuild(), which defers to one rebuildProviders(); that splits
 * the roster into providers that are on and off and hands both lists to makeInUse() and
 * makeOthers(). The catalogue, first setup and files sections are made once and stay. A wish for a
 * user-defined provider leaves as setupSheetWanted() and its outcome comes back through
 * setupSheetDone().
 */
#include "ui/settings/accounts/AccountsSettingsPage.h"

#include "core/Localization.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderControl.h"
#include "ui/kit/Spacing.h"
#include "ui/settings/accounts/AddMenu.h"
#include "ui/settings/accounts/ProviderCatalogSection.h"
#include "ui/settings/accounts/ProviderFiles.h"
#include "ui/settings/accounts/ProviderFormSection.h"
#include "ui/settings/accounts/ProviderLabelledRow.h"
#include "ui/settings/accounts/ProviderRow.h"
#include "ui/settings/accounts/ProviderWelcome.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kelto {

AccountsSettingsPage::AccountsSettingsPage(const AccountsSettingsContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_providers(new QWidget(this)),
      m_providerSections(new QVBoxLayout(m_providers)),
      m_catalogue(new ProviderCatalogSection(context, this)) {
    // The provider sections have a container of their own, so a rebuild can empty its layout
    // completely without touching the sections below or their place in the column.
    m_providerSections->setContentsMargins(0, 0, 0, 0);
    m_providerSections->setSpacing(Spacing::gridUnit);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing::gridUnit);
    layout->addWidget(m_providers);
    layout->addWidget(m_catalogue);
    layout->addWidget(makeFirstSetup());
    layout->addWidget(new ProviderFiles(context, this));
    layout->addStretch(1);

    ProviderControl& providers = context.setup.providers;
    // Both signals end in the same slot, so a change that raises both still costs one rebuild.
    connect(&providers, &ProviderControl::providerRosterChanged, this, &AccountsSettingsPage::scheduleRebuild);
    connect(&providers, &ProviderControl::customProvidersReloaded, this, &AccountsSettingsPage::scheduleRebuild);
    // The first fill runs directly: no row exists yet whose click could still be in progress.
    rebuildProviders();
}

QList<ProviderKind> AccountsSettingsPage::enabled(const ProviderRoster& roster) {
    return roster.enabled;
}

QList<ProviderKind> AccountsSettingsPage::available(const ProviderRoster& roster) {
    // Starts from the full list and takes out what is on, which keeps the original order: with A,
    // B and C known and B on, the result is A, C.
    QList<ProviderKind> kinds = ProviderKind::allCases();
    kinds.removeIf([&roster](const ProviderKind& kind) { return roster.enabled.contains(kind); });
    return kinds;
}

// An empty `saved` means the sheet brought no provider, and the roster is left as it is.
void AccountsSettingsPage::setupSheetDone(std::optional<ProviderKind> saved) {
    if (saved)
        m_context.setup.providers.connectProvider(*saved);
}

void AccountsSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_context.accounts.refresh();
}

// A row's own button may have changed the roster: the rows are made anew
// once that button's click has returned.
void AccountsSettingsPage::scheduleRebuild() {
    // Further signals before the event loop runs again are absorbed: three in a row give one
    // rebuild.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // With the page as context object the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change signalled while it runs schedules another
        // one instead of being swallowed.
        m_rebuildPending = false;
        rebuildProviders();
    });
}

void AccountsSettingsPage::rebuildProviders() {
    // takeAt() gives up only the layout item; the widget still belongs to m_providers and has to
    // be deleted separately, before the item that leads to it. The deletion is immediate, so this
    // must not run from within a row's own signal.
    while (QLayoutItem* item = m_providerSections->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const ProviderRoster& roster = m_context.setup.providers.providerRoster();
    const QList<ProviderKind> on = enabled(roster);
    const QList<ProviderKind> off = available(roster);
    // With nothing on, the welcome replaces the section that holds the add menu. A user-defined
    // provider can still be added, since makeOthers() has its own button for it.
    if (on.isEmpty()) {
        auto* welcome = new ProviderFormSection(QString(), m_providers);
        welcome->setObjectName(QStringLiteral("welcome"));
        welcome->addRow(new ProviderWelcome(welcome));
        m_providerSections->addWidget(welcome);
    } else {
        m_providerSections->addWidget(makeInUse(on, off));
    }
    m_providerSections->addWidget(makeOthers(on, off));
}

QWidget* AccountsSettingsPage::makeInUse(const QList<ProviderKind>& on, const QList<ProviderKind>& off) {
    auto* section = new ProviderFormSection(L("In kelto"), m_providers);
    section->setObjectName(QStringLiteral("inUse"));
    for (const ProviderKind& kind : on)
        section->addRow(new ProviderRow(kind, true, m_context, section));
    auto* add = new AddMenu(off, m_context, section);
    // Signal to signal: the menu's request is passed on unchanged, as is the button's in
    // makeOthers().
    connect(add, &AddMenu::customProviderWanted, this, &AccountsSettingsPage::setupSheetWanted);
    section->addRow(add);
    section->setFooter(L("„Eingerichtet“ heißt: kelto hat die Anmeldung gerade geprüft. Claude Code und die "
                         "Codex-Kommandozeile halten je ein Konto angemeldet; meldest du ein anderes an, bekommt es "
                         "eigenen Chat und eigene Zahlen, und die des ersten kommen zurück, wenn du wieder wechselst."));
    return section;
}

QWidget* AccountsSettingsPage::makeOthers(const QList<ProviderKind>& on, const QList<ProviderKind>& off) {
    // "Weitere" only makes sense below a section of providers in use, so the title is plain while
    // none is on.
    auto* section = new ProviderFormSection(on.isEmpty() ? L("Anbieter") : L("Weitere Anbieter"), m_providers);
    section->setObjectName(QStringLiteral("others"));
    for (const ProviderKind& kind : off)
        section->addRow(new ProviderRow(kind, false, m_context, section));
    // Added whatever `off` holds, so the section is never empty, even with every provider on.
    auto* custom = new ProviderLabelledRow(
        L("Eigener Anbieter"),
        L("Für einen Dienst mit Kommandozeile oder HTTP-Schnittstelle: Nutzung, Chat oder beides."), section);
    auto* add = new QPushButton(L("Anbieter hinzufügen …"), custom);
    add->setObjectName(QStringLiteral("addCustom"));
    connect(add, &QPushButton::clicked, this, &AccountsSettingsPage::setupSheetWanted);
    custom->addControl(add);
    section->addRow(custom);
    return section;
}

QWidget* AccountsSettingsPage::makeFirstSetup() {
    auto* section = new ProviderFormSection(QString(), this);
    auto* row = new ProviderLabelledRow(L("Ersteinrichtung"),
                                L("Die Schritte vom ersten Start: Anbieter wählen, anmelden, prüfen, Mitteilungen."),
                                section);
    auto* show = new QPushButton(L("Einrichtung zeigen"), row);
    show->setObjectName(QStringLiteral("showOnboarding"));
    // The function is looked up in the page's copy of the context at the click; the context's
    // default does nothing.
    connect(show, &QPushButton::clicked, this, [this] { m_context.showOnboarding(); });
    row->addControl(show);
    section->addRow(row);
    return section;
}

}  // namespace kelto
