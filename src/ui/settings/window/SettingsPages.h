#pragma once

#include "model/settings/SettingsPage.h"

#include <QList>
#include <QString>

class QWidget;

namespace kelto {

class SettingsBinder;
struct SettingsContexts;

// Makes a page's content from its context in `contexts`, its controls bound
// through `binder`; `window` holds the sheets the page opens.
using SettingsPageFactory = QWidget* (*)(const SettingsContexts& contexts, SettingsBinder& binder, QWidget& window);

// One page of the settings window: which it is, its title and symbol as
// the sidebar and its header show them, and how its content is made.
struct SettingsPageEntry {
    SettingsPage page;
    QString label;
    QString symbol;
    SettingsPageFactory make;
};

// Every page, in sidebar order.
QList<SettingsPageEntry> settingsPageEntries();
SettingsPageEntry settingsPageEntry(SettingsPage page);

}  // namespace kelto
