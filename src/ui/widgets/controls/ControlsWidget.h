#pragma once

#include "model/controls/ControlsReading.h"
#include "model/pages/WidgetSize.h"

#include <QWidget>

#include <memory>

class QHBoxLayout;
class QMessageBox;

namespace kelto {

class Animator;
class LevelPlate;
class PressableButton;
class RoundSwitch;
class SystemControls;
class WhileShowing;

// The controls widget: the display brightness and sound volume tiles, each
// with a slider, the volume tile naming the sound output and carrying the
// button that opens the desktop's sound settings; at the widest size a row
// of round switches beside them (Wi-Fi, Bluetooth, dark mode, and
// do-not-disturb when the desktop tells it, shown only). Every gesture goes
// to the store; while its page is shown the widget keeps the store running.
class ControlsWidget : public QWidget {
    Q_OBJECT

public:
    ControlsWidget(WidgetSize size, SystemControls& controls, Animator& animator, QWidget* parent = nullptr);
    ~ControlsWidget() override;

    // The Wi-Fi detail: the network's name, "Ein", "Aus" or "Nicht verfügbar".
    static QString wifiDetail(std::optional<bool> on, const std::optional<QString>& name);
    static QString bluetoothDetail(const ControlsReading& reading);

    LevelPlate& brightnessPlate() const { return *m_brightness; }
    LevelPlate& volumePlate() const { return *m_volume; }
    PressableButton& outputButton() const { return *m_outputButton; }
    // The switches in their order; empty below the widest size.
    QList<RoundSwitch*> switches() const;
    QMessageBox* failureAlert() const { return m_failure; }

private:
    void follow();
    void buildSwitches(QHBoxLayout& row);
    void openSoundSettings();

    const WidgetSize m_size;
    SystemControls& m_controls;
    Animator& m_animator;
    LevelPlate* m_brightness;
    LevelPlate* m_volume;
    PressableButton* m_outputButton;
    RoundSwitch* m_wifi = nullptr;
    RoundSwitch* m_bluetooth = nullptr;
    RoundSwitch* m_dark = nullptr;
    RoundSwitch* m_focus = nullptr;
    QMessageBox* m_failure = nullptr;
    std::unique_ptr<WhileShowing> m_whileShowing;
};

}  // namespace kelto
