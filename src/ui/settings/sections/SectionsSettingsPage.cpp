/*
 * Lets the user arrange the card's pages, choose how the card opens, and fill in what widgets
 * need. The page store is the single source for the list: the buttons change the store, its
 * pagesChanged signal runs showPages, and showPages rebuilds the rows. No button handler touches
 * the rows itself. The opening choices go through the SettingsBinder instead, but whether the
 * shelf switch can be used depends on the pages, so showPages sets that as well.
 */
#include "ui/settings/sections/SectionsSettingsPage.h"

#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ShelfSettings.h"
#include "model/pages/NotchPages.h"
#include "model/shell/StartSection.h"
#include "ui/kit/SymbolFont.h"
#include "ui/settings/SettingsBinder.h"
#include "ui/settings/common/FormSection.h"
#include "ui/settings/common/LabelledRow.h"
#include "ui/settings/common/SubLineSwitch.h"
#include "ui/settings/sections/PageRow.h"
#include "ui/settings/sections/WidgetSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelto {

namespace {

// Whether a stored page holds the shelf; an edit under way in the notch does
// not count.
bool pagesStoredPagesHoldShelf(const QList<NotchPage>& pages) {
    // Stops at the first page that has the shelf; an empty list gives false.
    for (const NotchPage& page : pages) {
        if (page.widgets.contains(NotchWidget::Shelf))
            return true;
    }
    return false;
}

}  // namespace

SectionsSettingsPage::SectionsSettingsPage(const SectionsSettingsContext& context, SettingsBinder& binder,
                                           QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePagesSection());
    layout->addWidget(makeOpeningSection(binder));
    layout->addWidget(new WidgetSetup(context, binder, this));
    layout->addWidget(makeResetSection());
    connect(&m_context.pages, &NotchPages::pagesChanged, this, &SectionsSettingsPage::showPages);
    layout->addStretch(1);
    // The signal reports later changes, so the first filling is done by hand. It must come after
    // makePagesSection and makeOpeningSection, which set the m_rowList, m_add and m_shelfFirst
    // that showPages uses unchecked.
    showPages();
}

QWidget* SectionsSettingsPage::makePagesSection() {
    auto* section = new FormSection(L("Seiten"),
                                    L("Oben nach unten ist in der Notch links nach rechts; die Nummer ist die %@-Ziffer. "
                                      "Welche Widgets auf einer Seite liegen, änderst du in der Notch selbst — mit dem "
                                      "Stift links neben der Leiste. Eine Seite bleibt immer.",
                                      KeyNames::modifier(Qt::ControlModifier)),
                                    this);
    // The rows get a container of their own, so they can be replaced without disturbing the add
    // button below them.
    auto* list = new QWidget;
    m_rowList = new QVBoxLayout(list);
    m_rowList->setContentsMargins(0, 0, 0, 0);
    section->addRow(list);
    m_add = new QPushButton(L("Seite hinzufügen"));
    m_add->setObjectName(QStringLiteral("addPage"));
    m_add->setIcon(QIcon(QPixmap::fromImage(
        SymbolFont::image(SymbolName("plus"), 14, palette().color(QPalette::ButtonText), devicePixelRatioF()))));
    // No row is made here; the new page shows up when the store's signal runs showPages.
    connect(m_add, &QPushButton::clicked, this, [this] { m_context.pages.add(); });
    section->addRow(m_add);
    return section;
}

QWidget* SectionsSettingsPage::makeOpeningSection(SettingsBinder& binder) {
    auto* section = new FormSection(L("Beim Öffnen"), QString(), this);
    auto* start = new QComboBox;
    start->setObjectName(QStringLiteral("startSection"));
    // The items are in place before the box is bound, so the stored choice can be found among
    // them. The raw value goes in as item data, apart from the translated label.
    for (const StartSection choice : allCases<StartSection>())
        start->addItem(label(choice), toRaw(choice));
    binder.bind(start, NotchSettings::startSection);
    section->addRow(new LabelledRow(L("Die Karte öffnet mit"), QString(), start));
    // The line under the switch is left empty because showPages writes it, depending on where the
    // shelf is.
    m_shelfFirst = new SubLineSwitch(L("Zur Ablage, wenn Dateien darin liegen"), QString());
    m_shelfFirst->setObjectName(QStringLiteral("shelfFirst"));
    binder.bind(m_shelfFirst->box(), ShelfSettings::first);
    section->addRow(m_shelfFirst);
    return section;
}

QWidget* SectionsSettingsPage::makeResetSection() {
    auto* section = new FormSection(QString(), QString(), this);
    auto* reset = new QPushButton(L("Zurücksetzen"));
    reset->setObjectName(QStringLiteral("resetPages"));
    // The standard pages are worked out at the click, from the offers as they are then, and not
    // when the section is built.
    connect(reset, &QPushButton::clicked, this,
            [this] { m_context.pages.replace(NotchPages::standard(m_context.pages.offers())); });
    section->addRow(new LabelledRow(L("Seiten auf den Standard"),
                                    L("Eine Seite mit Timer und Musik. Ablage, Zwischenablage und Chat behalten ihre "
                                      "Inhalte."),
                                    reset));
    return section;
}

// The rows are made anew from the store after every change, so the rules
// of the first page follow the page that is now first.
void SectionsSettingsPage::showPages() {
    // One list serves the row count, the rows and the shelf test, so they agree with each other.
    const QList<NotchPage> pages = m_context.pages.pages();
    // Later, not now: the row may be the one whose button asked.
    for (PageRow* row : std::as_const(m_rows)) {
        // A row waiting for deleteLater stays in the layout until control returns to the event
        // loop. Hiding it at once keeps old and new rows from being shown together, as a layout
        // gives hidden widgets no room.
        row->hide();
        row->deleteLater();
    }
    // Emptied right away, so that rows() does not hand out rows that are about to be deleted.
    m_rows.clear();
    for (qsizetype index = 0; index < pages.size(); ++index) {
        // Made without a parent; adding it to the layout gives it to the list widget. Three pages
        // make rows with index 0, 1 and 2, each with count 3, so a change of the count concerns
        // each row's buttons.
        auto* row = new PageRow(pages[index], int(index), int(pages.size()), m_context.pages);
        m_rowList->addWidget(row);
        m_rows << row;
    }
    m_add->setEnabled(pages.size() < NotchPages::maxPages);
    const bool shelf = pagesStoredPagesHoldShelf(pages);
    // Disabling the switch leaves its tick as it is, so the user's choice is still there when the
    // shelf returns to a page.
    m_shelfFirst->setEnabled(shelf);
    m_shelfFirst->setSubLine(shelf ? L("Sonst gilt die Auswahl darüber.")
                                   : L("Dafür muss die Ablage als Widget auf einer Seite liegen."));
}

}  // namespace kelto
