#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace kelto {

// The program's entry in the desktop's status area: its mark and a menu with
// the settings, the providers folder, the update entry and quitting.
class StatusItem : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> openSettings;
        std::function<void()> openProviders;
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
    };

    // `publicChannel`: whether updates come from the published channel,
    // which names the update entry.
    StatusItem(Actions actions, bool publicChannel, QObject* parent = nullptr);
    ~StatusItem() override;

    // A newer version names the update entry "kelto <version> ↓"; none
    // gives it back its normal title.
    void setAvailableVersion(const std::optional<QString>& version);
    void setShown(bool shown);
    bool isShown() const;

    // Whether the desktop has a place that shows status items: a system
    // tray or a status notifier host.
    static bool hostAvailable();

    QMenu* menu() const { return m_menu.get(); }
    QIcon icon() const;
    QAction* updateAction() const { return m_update; }

private:
    void addAction(const QString& title, const std::function<void()>& action, const QString& shortcut = {});

    Actions m_actions;
    QString m_updateTitle;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_update = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
};

}  // namespace kelto
