#pragma once

#include "ui/settings/SettingsServices.h"

#include <QWidget>

namespace kelto {

class LoginItem;
class SettingsBinder;
class StatusLabel;
class SubLineSwitch;

// The settings page on the program as a whole: starting at login, the two
// ways back into the settings (the status item and the notch's gear), of
// which one always stays on, the updates, and quitting.
class GeneralSettingsPage : public QWidget {
    Q_OBJECT

public:
    // The two ways are bound through `binder`; the login switch reads and
    // writes the platform's login item in `services`.
    GeneralSettingsPage(const SettingsServices& services, SettingsBinder& binder, QWidget* parent = nullptr);

protected:
    // The login item is read again each time the page is shown: the
    // autostart entry can change outside the program.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeLoginSection();
    QWidget* makeWaysSection(SettingsBinder& binder);
    QWidget* makeUpdatesSection(SettingsBinder& binder);
    QWidget* makeQuitSection();

    void setLaunchesAtLogin(bool enabled);
    void showLoginState();
    void keepOneWayOn();

    SettingsServices m_services;
    SettingsBinder& m_binder;
    LoginItem* m_loginItem = nullptr;
    SubLineSwitch* m_login = nullptr;
    StatusLabel* m_loginFailure = nullptr;
    SubLineSwitch* m_statusItem = nullptr;
    SubLineSwitch* m_gear = nullptr;
};

}  // namespace kelto
