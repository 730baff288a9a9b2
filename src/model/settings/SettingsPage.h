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

template <>
QList<SettingsPage> allCases<SettingsPage>();
QString toRaw(SettingsPage page);
// None for a text that is not exactly a page's raw text.
template <>
std::optional<SettingsPage> fromRaw<SettingsPage>(QStringView raw);
// The page's title in the sidebar and its header.
QString title(SettingsPage page);
// One sentence under the title in the page's header.
QString subtitle(SettingsPage page);
// The name of the page's symbol.
QString symbol(SettingsPage page);

// A titled group of the sidebar.
struct SettingsPageGroup {
    QString title;
    QList<SettingsPage> pages;
};
// The sidebar's four groups, each page in exactly one, in page order.
QList<SettingsPageGroup> settingsPageGroups();

}  // namespace kelto
