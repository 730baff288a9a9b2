#pragma once

#include "platform/WatchedService.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace kelto {

// What the music player told about its current track at one moment. Fields
// the player left out or sent in the wrong form are empty, absent or false;
// a reading is never refused for them.
struct MusicPlayerReading {
    enum class Playback { Playing, Paused, Stopped };

    Playback playback = Playback::Stopped;
    // Whether the player named a current track at all.
    bool hasTrack = false;
    QString title;
    QString artist;
    // The cover's address as the player gave it; empty when it gave none.
    QString artworkUrl;
    // Seconds; none when the player did not say or said nonsense.
    std::optional<double> position;
    std::optional<double> duration;
    bool shuffling = false;

    bool operator==(const MusicPlayerReading&) const = default;
};

// The player is not on the bus.
struct MusicPlayerGone {
    bool operator==(const MusicPlayerGone&) const = default;
};
// The player is there but did not answer in time, or answered an error.
struct MusicPlayerSilent {
    bool operator==(const MusicPlayerSilent&) const = default;
};

using MusicPlayerAnswer = std::variant<MusicPlayerReading, MusicPlayerGone, MusicPlayerSilent>;

// The playback commands the player takes.
enum class MusicCommand { PlayPause, Previous, Next, ToggleShuffle };

// One desktop music player, reached over its media-player interface:
// readings, commands, and notice of its changes and of it coming and going.
// Nothing here blocks: answers arrive later on the main thread, also when the
// player vanishes in mid-call or never answers. Main thread only.
class MusicPlayer : public WatchedService {
    Q_OBJECT

public:
    using ReadDone = std::function<void(const MusicPlayerAnswer& answer)>;
    using CommandDone = std::function<void(bool sent)>;

    // Whether the player is on the bus, as last seen; false until known.
    virtual bool isRunning() const = 0;
    virtual void read(ReadDone done) = 0;
    // `done` (optional) hears whether the player took the command.
    virtual void send(MusicCommand command, CommandDone done = {}) = 0;

Q_SIGNALS:
    // Emitted while watched: the player reported a change of its playback
    // (status, track, shuffle, a jump in position).
    void changed();
    // The player came onto the bus or left it.
    void runningChanged(bool running);
};

}  // namespace kelto
