#pragma once

#include "model/settings/SettingsPage.h"
#include "ui/settings/SettingsServices.h"

#include <QWidget>

class QListWidget;
class QStackedWidget;

namespace kelto {

class SettingsBinder;

// The settings window: a sidebar of the pages and the chosen page beside it.
// It is made once and kept; closing it only hides it.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    // The pages draw from `services`, whose stores outlive the window; the
    // controls are bound to their settings in its defaults.
    explicit SettingsWindow(const SettingsServices& services, QWidget* parent = nullptr);

    // Shows `page` in the sidebar and the content.
    void showPage(SettingsPage page);
    SettingsPage page() const { return m_page; }
    // One page's pane alone, drawn at `size`, for the developer's snapshots.
    QImage paneImage(SettingsPage page, QSize size);

Q_SIGNALS:
    // The user chose a page in the sidebar.
    void pageChosen(SettingsPage page);

private:
    QWidget* makeContent(SettingsPage page);

    SettingsServices m_services;
    SettingsBinder* m_binder;

    SettingsPage m_page = SettingsPage::Accounts;
    QListWidget* m_sidebar = nullptr;
    QStackedWidget* m_content = nullptr;
};

}  // namespace kelto
