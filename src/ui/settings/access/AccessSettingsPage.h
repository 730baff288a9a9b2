#pragma once

#include "ui/settings/access/AccessSettingsContext.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace kelto {

class StatusLabel;

// The settings page of what the program needs from the desktop: the real
// state of each service it relies on (the accessibility bus, the calendar
// service, the keyring, listening to notifications on the session bus, the
// media player) with what the user can do about it, the two folders a user
// may want to look into, and putting every setting back to its default.
// A Linux desktop grants no permissions for these: a service is there and
// switched on, or it is not, and the page says which.
class AccessSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit AccessSettingsPage(const AccessSettingsContext& context, QWidget* parent = nullptr);

    // The probe's service name: no item is ever filed under it, so a
    // keyring that answers says "not found".
    static QString keyringProbe();

protected:
    // The accessibility bus is looked at again every few seconds while the
    // page is shown: the user may switch it on in the desktop's settings.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeServicesSection();
    QWidget* makeFoldersSection();
    QWidget* makeResetSection();
    QWidget* makeFolderRow(const QString& title, const QString& detail, const QString& folder);
    // A service's row: its name and what it is for, its state and, where
    // the user can do something about it, `action`.
    QWidget* makeServiceRow(const char* name, const QString& title, const QString& detail, StatusLabel*& state,
                            QWidget* action = nullptr);
    void readAccessibility();
    void readCalendar();
    void readKeyring();
    void showMirror();
    void connectSpotify();

    AccessSettingsContext m_context;
    StatusLabel* m_accessibility = nullptr;
    QPushButton* m_switchOnAccessibility = nullptr;
    StatusLabel* m_calendar = nullptr;
    StatusLabel* m_keyring = nullptr;
    StatusLabel* m_mirror = nullptr;
    QPushButton* m_spotify = nullptr;
    QLabel* m_spotifyStatus = nullptr;
    QTimer* m_accessibilityWatch = nullptr;
};

}  // namespace kelto
