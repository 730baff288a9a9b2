#pragma once

#include "model/settings/SettingsPage.h"

#include <QWidget>

class QListWidget;
class QStackedWidget;

namespace kelto {

class Defaults;
class SettingsBinder;
class Updater;

// The settings window: a sidebar of the pages and the chosen page beside it.
// It is made once and kept; closing it only hides it.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    // The general page shows `updater`; the controls are bound to their
    // settings in `defaults`. Both must outlive the window.
    SettingsWindow(Updater& updater, Defaults& defaults, QWidget* parent = nullptr);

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

    Updater& m_updater;
    SettingsBinder* m_binder;

    SettingsPage m_page = SettingsPage::Accounts;
    QListWidget* m_sidebar = nullptr;
    QStackedWidget* m_content = nullptr;
};

}  // namespace kelto
