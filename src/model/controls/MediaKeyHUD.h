#pragma once

#include "model/controls/LatestWins.h"
#include "platform/MediaKeys.h"

#include <QObject>

#include <optional>

namespace kelto {

class AlertCenter;
class Defaults;
class LevelBackend;
struct NotchAlert;

// The media-key level display: while it runs it takes the volume, mute and
// brightness keys from the desktop, changes the level itself and shows it
// as a level alert in the notch. The brightness keys are taken only where a
// built-in panel's brightness can be read, so they keep working elsewhere.
// A key another program holds stays with it and is listed in keyHolds().
//
// Presses that come faster than the system answers are summed: each level
// is read once, every waiting press steps it, and one write carries the
// result, through a lane that writes only the newest level. Main thread
// only.
class MediaKeyHUD : public QObject {
    Q_OBJECT

public:
    MediaKeyHUD(MediaKeys& keys, LevelBackend& levels, AlertCenter& alerts, QObject* parent = nullptr);
    ~MediaKeyHUD() override;

    // Starts taking the keys; true while it runs (some key taken). A start
    // that took no key leaves it stopped, and the next start tries again.
    bool start();
    void stop();
    bool isRunning() const;
    // Starts or stops with the level display's setting, now and whenever
    // it changes, wherever it is changed.
    void follow(const Defaults& defaults);
    // What became of each key; empty while stopped.
    QList<std::pair<MediaKey, MediaKeyHold>> keyHolds() const { return m_keys.holds(); }
    // Whether another program holds one of the keys asked for.
    bool anyHeldElsewhere() const;
    // The level access; replaced only by the self-test's stand-in.
    LevelBackend& levels() const { return *m_levels; }
    void setLevels(LevelBackend& levels);

    // The level one press moves to from `level`: the nearest step of the
    // grid (a sixteenth, or a sixty-fourth when `fine`), one step up or
    // down, within 0…1.
    static float stepped(float level, bool up, bool fine);
    static NotchAlert volumeAlert(float level, bool muted);
    static NotchAlert brightnessAlert(float level);

Q_SIGNALS:
    // The running state or a key's hold changed.
    void holdsChanged();

private:
    struct Press {
        MediaKey key;
        bool fine = false;
    };
    struct Sound {
        float volume = 0;
        bool muted = false;
    };
    struct Channel {
        bool reading = false;
        QList<Press> waiting;
    };

    void keyEvent(MediaKey key, bool down, bool fine);
    void readSound();
    void readBrightness();
    void serveSound();
    void serveBrightness();

    MediaKeys& m_keys;
    LevelBackend* m_levels;
    AlertCenter& m_alerts;
    // Between start() and stop(); running once a key is taken as well.
    bool m_started = false;
    int m_generation = 0;
    ControlsStamp m_stamp = 0;
    Channel m_soundChannel;
    Channel m_brightnessChannel;
    // The levels as last read or written, trusted while a write is still
    // under way; read again once the lanes are quiet.
    std::optional<Sound> m_sound;
    std::optional<float> m_brightness;
    LatestWins<Sound> m_soundLane;
    LatestWins<float> m_brightnessLane;
};

}  // namespace kelto
