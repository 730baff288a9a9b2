#include "ui/settings/window/SettingsPages.h"

#include "core/Localization.h"
#include "core/ShownLanguage.h"
#include "platform/PlatformServices.h"
#include "ui/settings/SettingsServices.h"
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

#include <algorithm>

namespace kelto {

namespace {

// The providers page asks for the setup sheet of a user-defined provider;
// the sheet sits over the window and hands back what it saved.
QWidget* makeAccounts(const SettingsServices& services, SettingsBinder&, QWidget& window) {
    if (!services.providers || !services.accounts)
        return nullptr;
    auto* page = new AccountsSettingsPage(services);
    QObject::connect(page, &AccountsSettingsPage::setupSheetWanted, page, [&services, &window, page] {
        if (!services.pool || !services.platform || !services.platform->secretStore)
            return;
        auto* sheet = new ProviderSetupSheet(services, &window);
        QObject::connect(sheet, &ProviderSetupSheet::done, page, &AccountsSettingsPage::setupSheetDone);
        QObject::connect(sheet, &ProviderSetupSheet::done, sheet, &QObject::deleteLater);
        sheet->open();
    });
    return page;
}

QWidget* makeShelf(const SettingsServices& services, SettingsBinder& binder, QWidget&) {
    return services.shelf ? new ShelfSettingsPage(services, *services.shelf, binder) : nullptr;
}

QWidget* makeClipboard(const SettingsServices& services, SettingsBinder& binder, QWidget&) {
    return services.clipboard ? new ClipboardSettingsPage(services, *services.clipboard, binder) : nullptr;
}

QWidget* makeBatteries(const SettingsServices& services, SettingsBinder&, QWidget&) {
    if (!services.companionBatteries || !services.accessoryBatteries || !services.batteries || !services.clock)
        return nullptr;
    return new BatteriesSettingsPage(*services.companionBatteries, *services.accessoryBatteries, *services.batteries,
                                     *services.clock);
}

// A page made from the services and its binder alone.
template <class Page>
QWidget* makeBound(const SettingsServices& services, SettingsBinder& binder, QWidget&) {
    return new Page(services, binder);
}

struct PageFactory {
    SettingsPage page;
    SettingsPageFactory make;
};

constexpr PageFactory pageFactories[] = {
    {SettingsPage::Accounts, makeAccounts},
    {SettingsPage::General, makeBound<GeneralSettingsPage>},
    {SettingsPage::Language,
     [](const SettingsServices& services, SettingsBinder& binder, QWidget&) -> QWidget* {
         return new LanguageSettingsPage(services, binder, Localization::shownLanguage());
     }},
    {SettingsPage::Appearance, makeBound<AppearanceSettingsPage>},
    {SettingsPage::Notch, makeBound<NotchSettingsPage>},
    {SettingsPage::Sides, makeBound<SidesSettingsPage>},
    {SettingsPage::Sections, makeBound<SectionsSettingsPage>},
    {SettingsPage::Notifications, makeBound<NotificationsSettingsPage>},
    {SettingsPage::Keyboard, makeBound<KeyboardSettingsPage>},
    {SettingsPage::Agents, makeBound<AgentsSettingsPage>},
    {SettingsPage::Chat, makeBound<ChatSettingsPage>},
    {SettingsPage::Shelf, makeShelf},
    {SettingsPage::Clipboard, makeClipboard},
    {SettingsPage::Batteries, makeBatteries},
    {SettingsPage::Access, [](const SettingsServices& services, SettingsBinder&, QWidget&) -> QWidget* {
         return new AccessSettingsPage(services);
     }},
    {SettingsPage::About, [](const SettingsServices&, SettingsBinder&, QWidget&) -> QWidget* {
         return new AboutSettingsPage;
     }},
};

}  // namespace

QList<SettingsPageEntry> settingsPageEntries() {
    QList<SettingsPageEntry> entries;
    for (const SettingsPage page : allCases<SettingsPage>())
        entries.append(settingsPageEntry(page));
    return entries;
}

SettingsPageEntry settingsPageEntry(SettingsPage page) {
    const auto* found = std::find_if(std::begin(pageFactories), std::end(pageFactories),
                                     [page](const PageFactory& each) { return each.page == page; });
    return {page, label(page), symbol(page), found != std::end(pageFactories) ? found->make : nullptr};
}

}  // namespace kelto
