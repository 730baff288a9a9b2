#include "model/settings/SettingsPage.h"

#include "core/Localization.h"

#include <array>

namespace kelto {

namespace {

struct PageInfo {
    SettingsPage page;
    const char* raw;
};

constexpr std::array<PageInfo, 16> pages{{
    {SettingsPage::Accounts, "accounts"},
    {SettingsPage::General, "general"},
    {SettingsPage::Language, "language"},
    {SettingsPage::Appearance, "appearance"},
    {SettingsPage::Notch, "notch"},
    {SettingsPage::Sides, "sides"},
    {SettingsPage::Sections, "sections"},
    {SettingsPage::Notifications, "notifications"},
    {SettingsPage::Keyboard, "keyboard"},
    {SettingsPage::Agents, "agents"},
    {SettingsPage::Chat, "chat"},
    {SettingsPage::Shelf, "shelf"},
    {SettingsPage::Clipboard, "clipboard"},
    {SettingsPage::Batteries, "batteries"},
    {SettingsPage::Access, "access"},
    {SettingsPage::About, "about"},
}};

}  // namespace

template <>
QList<SettingsPage> allCases<SettingsPage>() {
    QList<SettingsPage> result;
    for (const PageInfo& info : pages)
        result << info.page;
    return result;
}

QString toRaw(SettingsPage page) {
    for (const PageInfo& info : pages) {
        if (info.page == page)
            return QString::fromLatin1(info.raw);
    }
    return {};
}

template <>
std::optional<SettingsPage> fromRaw<SettingsPage>(QStringView raw) {
    for (const PageInfo& info : pages) {
        if (raw == QLatin1String(info.raw))
            return info.page;
    }
    return std::nullopt;
}

QString title(SettingsPage page) {
    switch (page) {
    case SettingsPage::Accounts: return L("Anbieter");
    case SettingsPage::General: return L("Allgemein");
    case SettingsPage::Language: return L("Sprache");
    case SettingsPage::Appearance: return L("Aussehen");
    case SettingsPage::Notch: return L("Verhalten");
    case SettingsPage::Sides: return L("Neben der Notch");
    case SettingsPage::Sections: return L("Seiten & Widgets");
    case SettingsPage::Notifications: return L("Mitteilungen");
    case SettingsPage::Keyboard: return L("Tastatur & Trackpad");
    case SettingsPage::Agents: return L("Nutzungsanzeige");
    case SettingsPage::Chat: return L("Chat");
    case SettingsPage::Shelf: return L("Ablage");
    case SettingsPage::Clipboard: return L("Zwischenablage");
    case SettingsPage::Batteries: return L("Geräte-Batterien");
    case SettingsPage::Access: return L("Berechtigungen");
    case SettingsPage::About: return L("Über kelto");
    }
    return {};
}

}  // namespace kelto
