#include "model/settings/SettingsPage.h"

#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/Symbols.h"

#include <array>

namespace kelto {

namespace {

struct PageInfo {
    SettingsPage page;
    const char* raw;
    SymbolName symbol;
};

constexpr std::array<PageInfo, 16> pages{{
    {SettingsPage::Accounts, "accounts", SymbolName("sparkles")},
    {SettingsPage::General, "general", SymbolName("gearshape.fill")},
    {SettingsPage::Language, "language", SymbolName("globe")},
    {SettingsPage::Appearance, "appearance", SymbolName("paintbrush.fill")},
    {SettingsPage::Notch, "notch", SymbolName("cursorarrow.motionlines")},
    {SettingsPage::Sides, "sides", SymbolName("rectangle.split.3x1.fill")},
    {SettingsPage::Sections, "sections", SymbolName("square.grid.2x2.fill")},
    {SettingsPage::Notifications, "notifications", SymbolName("bell.badge.fill")},
    {SettingsPage::Keyboard, "keyboard", SymbolName("keyboard.fill")},
    {SettingsPage::Agents, "agents", SymbolName("gauge.with.dots.needle.33percent")},
    {SettingsPage::Chat, "chat", SymbolName("bubble.left.and.bubble.right.fill")},
    {SettingsPage::Shelf, "shelf", SymbolName("tray.full.fill")},
    {SettingsPage::Clipboard, "clipboard", SymbolName("doc.on.clipboard.fill")},
    {SettingsPage::Batteries, "batteries", SymbolName("battery.100percent")},
    {SettingsPage::Access, "access", SymbolName("lock.shield.fill")},
    {SettingsPage::About, "about", SymbolName("info.circle.fill")},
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

QString symbol(SettingsPage page) {
    for (const PageInfo& info : pages) {
        if (info.page == page)
            return info.symbol;
    }
    return {};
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

QString subtitle(SettingsPage page) {
    switch (page) {
    case SettingsPage::Accounts:
        return L("Die KI-Anbieter, mit denen kelto arbeitet — eingebaut oder von dir hinzugefügt, mit dem, was "
                 "jeweils geht.");
    case SettingsPage::General: return L("Wie kelto startet und wo du die Einstellungen findest.");
    case SettingsPage::Language: return L("Die Sprache für kelto. Standardmäßig ist die App auf Englisch.");
    case SettingsPage::Appearance: return L("Wie die geöffnete Notch aussieht — Schwarz, Liquid Glass oder Rauchglas.");
    case SettingsPage::Notch: return L("Wo die Notch sitzt und wie sie auf den Zeiger reagiert.");
    case SettingsPage::Sides: return L("Was links und rechts neben der Hardware-Notch steht, geschlossen und geöffnet.");
    case SettingsPage::Sections: return L("Welche Seiten die geöffnete Notch hat und was die Widgets darauf brauchen.");
    case SettingsPage::Notifications: return L("Die Blase, die bei einer Mitteilung aus der Notch ploppt.");
    case SettingsPage::Keyboard:
        return L("Tastenkürzel, %@-Ziffern und Wischen.", KeyNames::modifier(Qt::ControlModifier));
    case SettingsPage::Agents:
        return L("Welche Limits die Notch zeigt, woher sie kommen und wie oft sie neu gelesen werden.");
    case SettingsPage::Chat: return L("Mit welchem Agenten der Chat in der Notch spricht.");
    case SettingsPage::Shelf: return L("Dateien, die du auf die Notch ziehst, für später.");
    case SettingsPage::Clipboard: return L("Was du kopierst, als Liste in der Notch — Text und Bilder.");
    case SettingsPage::Batteries: return L("Batteriestände von iPhone, Apple Watch und unterstütztem Zubehör.");
    case SettingsPage::Access: return L("Was kelto von macOS braucht, wo es Protokolle ablegt, und zurück auf Anfang.");
    case SettingsPage::About: return L("Version und Hintergrund.");
    }
    return {};
}

QList<SettingsPageGroup> settingsPageGroups() {
    using enum SettingsPage;
    return {
        {L("kelto"), {Accounts, General, Language, Appearance}},
        {L("Notch"), {Notch, Sides, Sections, Notifications, Keyboard}},
        {L("Inhalte"), {Agents, Chat, Shelf, Clipboard, Batteries}},
        {L("System"), {Access, About}},
    };
}

}  // namespace kelto
