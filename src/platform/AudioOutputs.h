#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// The system's default sound output as read at one moment.
struct AudioOutput {
    // Stays the same for one device across reads (not a position in a list).
    QString id;
    // The name people know the device by; none when it could not be read.
    std::optional<QString> name;
    // The symbol name that pictures the device (see audioOutputSymbol).
    QString symbol;

    bool operator==(const AudioOutput&) const = default;
};

// The default sound output device and its changes. Nothing here waits for
// the sound server: answers and reports arrive later on the main thread.
// Call on the main thread.
class AudioOutputs {
public:
    using Read = std::function<void(const std::optional<AudioOutput>& output)>;
    using Changed = std::function<void()>;
    using WatchId = quint64;

    virtual ~AudioOutputs() = default;

    // Reads the default output device anew; `done` gets none when there is
    // none, or when no sound server answers.
    virtual void readDefaultOutput(Read done) = 0;

    // Calls `changed` whenever the default output device may have changed,
    // until `unwatch` is called with the returned id. A report carries
    // nothing: read the device to learn what it is now.
    virtual WatchId watchDefaultOutput(Changed changed) = 0;
    // Ends one watch; an unknown or ended id is ignored.
    virtual void unwatch(WatchId id) = 0;
};

}  // namespace kelto
