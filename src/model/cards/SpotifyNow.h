#pragma once

#include "core/WorkPool.h"
#include "platform/MusicPlayer.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class AppDirectory;
class Clock;
class ClockTimer;

// The program's music source: what Spotify plays, read over the desktop's
// media-player interface, and its playback commands. The state is read again
// every 1.5 s while a view watches closely, whenever the player reports a
// change, after every command, and on every watch call. A continuing track is
// not published again: views advance its position themselves from the time
// of the reading. Main thread only.
class SpotifyNow : public QObject {
    Q_OBJECT

public:
    static constexpr const char* appId = "com.spotify.client";
    static constexpr double pollSeconds = 1.5;
    // Readings whose positions differ by less than this continue each other.
    static constexpr double continuityTolerance = 2.0;

    struct Track {
        QString title;
        QString artist;
        std::optional<QUrl> artwork;
        bool playing = false;  // false while paused
        double position = 0;   // seconds, at `readAt`
        double duration = 0;   // seconds
        bool shuffling = false;
        QDateTime readAt;

        bool operator==(const Track&) const = default;
        // Whether this reading is a plain continuation of `earlier`: the same
        // track in the same mode, at about the position `earlier` leads to.
        bool continues(const Track& earlier) const;
        // The position at `now`: advancing from `readAt` while playing, up
        // to the duration.
        double livePosition(const QDateTime& now) const;
    };

    struct State {
        enum class Kind { Playing, Unavailable, NotRunning, Idle };
        Kind kind = Kind::NotRunning;
        Track track;     // only for Playing
        QString reason;  // only for Unavailable: shown as it stands

        bool operator==(const State&) const = default;
        static State playing(Track track) { return {Kind::Playing, std::move(track), {}}; }
        static State unavailable(QString reason) { return {Kind::Unavailable, {}, std::move(reason)}; }
        static State notRunning() { return {}; }
        static State idle() { return {Kind::Idle, {}, {}}; }
        // The track while there is one, else null.
        const Track* currentTrack() const { return kind == Kind::Playing ? &track : nullptr; }
    };

    // `player`, `apps` and `clock` must outlive the source. With `fixture`
    // the source shows a fixed sample track for screenshots and never asks
    // the player.
    SpotifyNow(MusicPlayer& player, AppDirectory& apps, const Clock& clock, bool fixture = false,
               QObject* parent = nullptr);
    ~SpotifyNow() override;

    // The sample track of the fixture, read at `readAt`.
    static Track sampleTrack(const QDateTime& readAt);

    const State& state() const { return m_state; }
    bool isPolling() const;

    // Starts listening to the player (once) and then polls (`closely`) or
    // stops polling and reads once. One poll serves every view: a stop from
    // any of them ends it.
    void watch(bool closely);
    void refresh();
    // Sends one playback command and reads again after it; nothing while the
    // player is not running.
    void command(MusicCommand command);
    // The sentence to show after the user asked to connect Spotify.
    QString requestAutomationAccess();
    // Starts the Spotify application when it is installed.
    void open();

    // What a player's answer reads as.
    static State stateOf(const MusicPlayerAnswer& answer, const QDateTime& readAt);

Q_SIGNALS:
    void stateChanged();

private:
    void listen();
    void refreshThen(std::function<void()> after);
    void publish(const State& next);
    void pollTick();

    MusicPlayer& m_player;
    AppDirectory& m_apps;
    const Clock& m_clock;
    const bool m_fixture;
    State m_state;
    std::unique_ptr<ClockTimer> m_poll;
    bool m_polling = false;
    bool m_listening = false;
    // Readings may overlap (a poll, a change report, a command): only the
    // newest one asked for is published.
    Generation m_readings;
};

}  // namespace kelto
