#pragma once

#include "core/RawEnum.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kelto {

// The pages of the settings window, in sidebar order. Their raw texts name a
// page when the window is opened from elsewhere, in KELTO_SETTINGS_PAGE and
// under "settingsLastPage".
enum class SettingsPage {
    Accounts,
    General,
    Language,
    Appearance,
    Notch,
    Sides,
    Sections,
    Notifications,
    Keyboard,
    Agents,
    Chat,
    Shelf,
    Clipboard,
    Batteries,
    Access,
    About,
};

// Each page with its raw text, its title in the sidebar and its header, and
// its symbol.
template <>
struct RawCases<SettingsPage> {
    static constexpr RawCase<SettingsPage> table[] = {
        {SettingsPage::Accounts, "accounts", QT_TRID_NOOP("Anbieter"), SymbolName("sparkles")},
        {SettingsPage::General, "general", QT_TRID_NOOP("Allgemein"), SymbolName("gearshape.fill")},
        {SettingsPage::Language, "language", QT_TRID_NOOP("Sprache"), SymbolName("globe")},
        {SettingsPage::Appearance, "appearance", QT_TRID_NOOP("Aussehen"), SymbolName("paintbrush.fill")},
        {SettingsPage::Notch, "notch", QT_TRID_NOOP("Verhalten"), SymbolName("cursorarrow.motionlines")},
        {SettingsPage::Sides, "sides", QT_TRID_NOOP("Neben der Notch"), SymbolName("rectangle.split.3x1.fill")},
        {SettingsPage::Sections, "sections", QT_TRID_NOOP("Seiten & Widgets"), SymbolName("square.grid.2x2.fill")},
        {SettingsPage::Notifications, "notifications", QT_TRID_NOOP("Mitteilungen"), SymbolName("bell.badge.fill")},
        {SettingsPage::Keyboard, "keyboard", QT_TRID_NOOP("Tastatur & Trackpad"), SymbolName("keyboard.fill")},
        {SettingsPage::Agents, "agents", QT_TRID_NOOP("Nutzungsanzeige"), SymbolName("gauge.with.dots.needle.33percent")},
        {SettingsPage::Chat, "chat", QT_TRID_NOOP("Chat"), SymbolName("bubble.left.and.bubble.right.fill")},
        {SettingsPage::Shelf, "shelf", QT_TRID_NOOP("Ablage"), SymbolName("tray.full.fill")},
        {SettingsPage::Clipboard, "clipboard", QT_TRID_NOOP("Zwischenablage"), SymbolName("doc.on.clipboard.fill")},
        {SettingsPage::Batteries, "batteries", QT_TRID_NOOP("Geräte-Batterien"), SymbolName("battery.100percent")},
        {SettingsPage::Access, "access", QT_TRID_NOOP("Berechtigungen"), SymbolName("lock.shield.fill")},
        {SettingsPage::About, "about", QT_TRID_NOOP("Über kelto"), SymbolName("info.circle.fill")},
    };
};

// One sentence under the title in the page's header.
QString subtitle(SettingsPage page);

// A titled group of the sidebar.
struct SettingsPageGroup {
    QString title;
    QList<SettingsPage> pages;
};
// The sidebar's four groups, each page in exactly one, in page order.
QList<SettingsPageGroup> settingsPageGroups();

}  // namespace kelto
