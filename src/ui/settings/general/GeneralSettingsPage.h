#pragma once

#include "ui/settings/general/GeneralSettingsContext.h"

#include <QWidget>

namespace kelto {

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
    // writes the desktop's login item in `context`.
    GeneralSettingsPage(const GeneralSettingsContext& context, SettingsBinder& binder, QWidget* parent = nullptr);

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

    GeneralSettingsContext m_context;
    SettingsBinder& m_binder;
    SubLineSwitch* m_login = nullptr;
    StatusLabel* m_loginFailure = nullptr;
    SubLineSwitch* m_statusItem = nullptr;
    SubLineSwitch* m_gear = nullptr;
};

}  // namespace kelto
