#pragma once

#include "model/controls/ControlsReading.h"
#include "model/controls/LatestWins.h"
#include "platform/SystemSwitches.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kelto {

class AudioOutputs;
class DisplayBrightness;

// The store behind the controls widget: one published reading of the
// system controls and the setters its sliders and switches call. It reads
// only between start() and stop(), which the widget calls while its page is
// the active one, and then follows the services' change reports instead of
// asking them again and again.
//
// Every kind of write goes through its own lane that writes only the newest
// value; a change the user makes is shown at once; a read is applied to a
// group of fields only when no write to that group was made or still runs
// since the read started; and reads started before the last start() or
// stop() are dropped. Main thread only.
class SystemControls : public QObject {
    Q_OBJECT

public:
    SystemControls(AudioOutputs& audio, DisplayBrightness& brightness, SystemSwitches& switches,
                   QObject* parent = nullptr);
    ~SystemControls() override;

    const ControlsReading& reading() const { return m_reading; }
    bool isRunning() const { return m_running; }
    // A read is out.
    bool isReading() const { return m_levelReadPending || m_switchReadPending; }

    void start();
    void stop();
    // A level read and a switch read.
    void refresh();
    // Brightness, volume, mute and the output's name.
    void refreshLevels();
    void refreshSwitches();

    // The sliders call these for every value of a drag with `tracking` true
    // and once more with the final value and `tracking` false.
    void setBrightness(float level, bool tracking);
    void setVolume(float level, bool tracking);
    void toggleMute();
    void toggleWifi();
    void toggleBluetooth();
    void toggleDark();
    // Opens the desktop's sound settings; false when there are none.
    bool openSoundSettings();

    // How many writes each lane has started (for the tests and the dump).
    std::uint64_t audioWrites() const { return m_audioLane.writes(); }
    std::uint64_t brightnessWrites() const { return m_brightnessLane.writes(); }

Q_SIGNALS:
    void readingChanged();

private:
    struct BrightnessWrite {
        QString display{};
        float level = 0;
    };
    struct AudioWrite {
        QString device{};
        std::optional<float> volume{};
        bool muted = false;
    };
    struct LevelRead;

    std::function<void(bool)> readBack(std::function<void()> done, void (SystemControls::*read)());
    ControlsStamp nextStamp() { return ++m_stamp; }
    void publish(const ControlsReading& reading);
    void levelsRead(const LevelRead& read);
    void switchesRead(ControlsStamp started, int generation, const SwitchesReading& read);
    bool switchLanesSettled(ControlsStamp since) const;

    AudioOutputs& m_audio;
    DisplayBrightness& m_brightness;
    SystemSwitches& m_switches;
    ControlsReading m_reading;
    ControlsStamp m_stamp = 0;
    ControlsStamp m_lastWrite = 0;
    ControlsStamp m_lastBrightnessWrite = 0;
    ControlsStamp m_lastAudioWrite = 0;
    std::optional<QString> m_brightnessTarget;
    std::optional<QString> m_audioTarget;
    bool m_levelReadPending = false;
    bool m_switchReadPending = false;
    // A change was reported while a read of its kind ran: read once more
    // when it returns, so the last change is never missed.
    bool m_levelReadAgain = false;
    bool m_switchReadAgain = false;
    bool m_running = false;
    int m_generation = 0;
    LatestWins<BrightnessWrite> m_brightnessLane;
    LatestWins<AudioWrite> m_audioLane;
    LatestWins<bool> m_wifiLane;
    LatestWins<bool> m_bluetoothLane;
    LatestWins<bool> m_darkLane;
};

}  // namespace kelto
