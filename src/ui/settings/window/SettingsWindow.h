#pragma once

#include "model/settings/SettingsPage.h"
#include "ui/settings/window/SettingsContexts.h"

#include <QPointer>
#include <QWidget>

namespace kelto {

class SettingsBinder;
class SettingsPane;
class SettingsSidebar;

// The settings window: the pages in their groups in a sidebar, the chosen
// page beside it. It is made once and kept; closing it (also with Escape or
// Ctrl+W) only hides it. It remembers its place and size on the desktop.
// Each time a page is shown it is built anew.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    // The pages draw from their contexts in `pages`; the controls are bound
    // to their settings in the window's defaults.
    SettingsWindow(const SettingsWindowContext& context, const SettingsContexts& pages, QWidget* parent = nullptr);

    // Shows `page` in the sidebar and beside it; a page other than the one
    // shown is built anew.
    void showPage(SettingsPage page);
    SettingsPage page() const { return m_page; }
    SettingsSidebar* sidebar() const { return m_sidebar; }
    SettingsPane* pane() const;
    // The whole window showing `page`, drawn off screen at its usual width
    // and as tall as the page needs, for the developer's snapshots.
    QImage snapshot(SettingsPage page);

Q_SIGNALS:
    // The user chose a page in the sidebar.
    void pageChosen(SettingsPage page);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeContent(SettingsPage page);
    void showPane(SettingsPage page);
    void showProvidersBadge();
    void restoreFrame();
    void saveFrame();

    SettingsWindowContext m_context;
    SettingsContexts m_pages;
    // The binder of the page shown; it goes with the page.
    SettingsBinder* m_binder = nullptr;

    SettingsPage m_page = SettingsPage::Accounts;
    SettingsSidebar* m_sidebar = nullptr;
    QPointer<SettingsPane> m_pane;
    bool m_framePlaced = false;
};

}  // namespace kelto
