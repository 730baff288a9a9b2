#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kelto {

class SettingsBinder;
class Updater;

// The settings section on updates: the daily check switch (or, in a preview
// build, a note that this build is not updated this way), the installed
// version, a newer version that waits, the time of the last check, and a
// button that looks for updates now. It follows the updater as it changes.
// The page that places it gives it the section and its title "Updates".
class UpdateSettings : public QWidget {
    Q_OBJECT

public:
    // The daily check's switch is bound through `binder`.
    UpdateSettings(Updater& updater, SettingsBinder& binder, QWidget* parent = nullptr);

private:
    QWidget* makeChannelRow(SettingsBinder& binder);
    QWidget* makeVersionRow();
    QWidget* makeAvailableLine();
    void showState();

    Updater& m_updater;
    QPushButton* m_checkNow = nullptr;       // public channel only
    QLabel* m_installed = nullptr;
    QWidget* m_available = nullptr;
    QLabel* m_availableText = nullptr;
    QLabel* m_lastCheck = nullptr;
};

}  // namespace kelto
