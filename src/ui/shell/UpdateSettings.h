#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kelto {

class Updater;

// The settings section on updates: the daily check switch (or, in a preview
// build, a note that this build is not updated this way), the installed
// version, a newer version that waits, the time of the last check, and a
// button that looks for updates now. It follows the updater as it changes.
class UpdateSettings : public QWidget {
    Q_OBJECT

public:
    explicit UpdateSettings(Updater& updater, QWidget* parent = nullptr);

private:
    QWidget* makeChannelRow();
    QWidget* makeVersionRow();
    QWidget* makeAvailableLine();
    void showState();

    Updater& m_updater;
    QCheckBox* m_automaticChecks = nullptr;  // public channel only
    QPushButton* m_checkNow = nullptr;       // public channel only
    QLabel* m_installed = nullptr;
    QWidget* m_available = nullptr;
    QLabel* m_availableText = nullptr;
    QLabel* m_lastCheck = nullptr;
};

}  // namespace kelto
