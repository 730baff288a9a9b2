/*
 * Maps settings pages to the functions that build their widgets, and pairs a page with its title
 * and symbol. A constant table holds one factory per row: most rows are instances of two
 * templates, and pages with other constructor arguments bring their own function or lambda.
 * settingsPageEntry searches that table, and settingsPageEntries calls it for page after page.
 * Neither makes a widget; that happens when a caller runs the entry's make with the contexts, the
 * binder and the window.
 */
#include "ui/settings/window/SettingsPages.h"

#include "core/Localization.h"
#include "core/ShownLanguage.h"
#include "ui/settings/about/AboutSettingsPage.h"
#include "ui/settings/access/AccessSettingsPage.h"
#include "ui/settings/accounts/AccountsSettingsPage.h"
#include "ui/settings/accounts/setup/ProviderSetupSheet.h"
#include "ui/settings/agents/AgentsSettingsPage.h"
#include "ui/settings/appearance/AppearanceSettingsPage.h"
#include "ui/settings/batteries/BatteriesSettingsPage.h"
#include "ui/settings/chat/ChatSettingsPage.h"
#include "ui/settings/clipboard/ClipboardSettingsPage.h"
#include "ui/settings/general/GeneralSettingsPage.h"
#include "ui/settings/keyboard/KeyboardSettingsPage.h"
#include "ui/settings/language/LanguageSettingsPage.h"
#include "ui/settings/notch/NotchSettingsPage.h"
#include "ui/settings/notifications/NotificationsSettingsPage.h"
#include "ui/settings/sections/SectionsSettingsPage.h"
#include "ui/settings/shelf/ShelfSettingsPage.h"
#include "ui/settings/sides/SidesSettingsPage.h"
#include "ui/settings/window/SettingsContexts.h"

#include <algorithm>

namespace kelto {

namespace {

// The providers page asks for the setup sheet of a user-defined provider;
// the sheet sits over the window and hands back what it saved.
QWidget* makeAccounts(const SettingsContexts& contexts, SettingsBinder&, QWidget& window) {
    auto* page = new AccountsSettingsPage(contexts.accounts);
    // Held by reference and captured so below, not copied: the setup context must live as long as
    // the page can ask for a sheet.
    const ProviderSetupContext& setup = contexts.accounts.setup;
    // With the page as the connection's context object, the lambda goes when the page does and its
    // captured pointer cannot dangle.
    QObject::connect(page, &AccountsSettingsPage::setupSheetWanted, page, [&setup, &window, page] {
        auto* sheet = new ProviderSetupSheet(setup, &window);
        // The sheet is a child of the window, so it can outlast this page. If the page is gone by
        // then, this connection is gone too, while the next one still disposes of the sheet.
        QObject::connect(sheet, &ProviderSetupSheet::done, page, &AccountsSettingsPage::setupSheetDone);
        QObject::connect(sheet, &ProviderSetupSheet::done, sheet, &QObject::deleteLater);
        sheet->open();
    });
    return page;
}

// A page made from its context, picked from the window's, and its binder.
template <class Page, auto context>
QWidget* makeBound(const SettingsContexts& contexts, SettingsBinder& binder, QWidget&) {
    // For example, makeBound<ShelfSettingsPage, &SettingsContexts::shelf> builds
    // ShelfSettingsPage(contexts.shelf, binder). No parent is passed, so the caller has to take
    // ownership.
    return new Page(contexts.*context, binder);
}

// A page that reads and writes stored settings alone.
template <class Page>
QWidget* makeOnDefaults(const SettingsContexts& contexts, SettingsBinder& binder, QWidget&) {
    return new Page(contexts.defaults, binder);
}

struct PageFactory {
    SettingsPage page;
    SettingsPageFactory make;
};

// Rows are found by their page, so their order here has no effect on the sidebar. The lambdas
// spell out QWidget* as their return type because a deduced subclass pointer would not convert to
// SettingsPageFactory.
constexpr PageFactory pageFactories[] = {
    {SettingsPage::Accounts, makeAccounts},
    {SettingsPage::General, makeBound<GeneralSettingsPage, &SettingsContexts::general>},
    {SettingsPage::Language,
     [](const SettingsContexts& contexts, SettingsBinder& binder, QWidget&) -> QWidget* {
         // The shown language is read when the page is built, not when the table is.
         return new LanguageSettingsPage(contexts.language, binder, Localization::shownLanguage());
     }},
    {SettingsPage::Appearance, makeOnDefaults<AppearanceSettingsPage>},
    {SettingsPage::Notch, makeBound<NotchSettingsPage, &SettingsContexts::notch>},
    {SettingsPage::Sides, makeOnDefaults<SidesSettingsPage>},
    {SettingsPage::Sections, makeBound<SectionsSettingsPage, &SettingsContexts::sections>},
    {SettingsPage::Notifications, makeBound<NotificationsSettingsPage, &SettingsContexts::notifications>},
    {SettingsPage::Keyboard, makeBound<KeyboardSettingsPage, &SettingsContexts::keyboard>},
    {SettingsPage::Agents, makeBound<AgentsSettingsPage, &SettingsContexts::agents>},
    {SettingsPage::Chat, makeBound<ChatSettingsPage, &SettingsContexts::chat>},
    {SettingsPage::Shelf, makeBound<ShelfSettingsPage, &SettingsContexts::shelf>},
    {SettingsPage::Clipboard, makeBound<ClipboardSettingsPage, &SettingsContexts::clipboard>},
    {SettingsPage::Batteries, [](const SettingsContexts& contexts, SettingsBinder&, QWidget&) -> QWidget* {
         return new BatteriesSettingsPage(contexts.batteries);
     }},
    {SettingsPage::Access, [](const SettingsContexts& contexts, SettingsBinder&, QWidget&) -> QWidget* {
         return new AccessSettingsPage(contexts.access);
     }},
    {SettingsPage::About, [](const SettingsContexts&, SettingsBinder&, QWidget&) -> QWidget* {
         return new AboutSettingsPage;
     }},
};

}  // namespace

QList<SettingsPageEntry> settingsPageEntries() {
    QList<SettingsPageEntry> entries;
    // The order of allCases becomes the order of the entries.
    for (const SettingsPage page : allCases<SettingsPage>())
        entries.append(settingsPageEntry(page));
    return entries;
}

SettingsPageEntry settingsPageEntry(SettingsPage page) {
    // A linear search over a handful of rows; the first match wins.
    const auto* found = std::find_if(std::begin(pageFactories), std::end(pageFactories),
                                     [page](const PageFactory& each) { return each.page == page; });
    // A page without a row still gets its title and symbol, but a null make, which callers must
    // check before calling.
    return {page, label(page), symbol(page), found != std::end(pageFactories) ? found->make : nullptr};
}

}  // namespace kelto
