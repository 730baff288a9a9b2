#pragma once

#include "platform/WatchedService.h"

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

// The default output device's level: its volume from 0 to 1 (that of its
// loudest channel) and whether it is muted, and the device it was read from
// (to write it back to the same device).
struct AudioLevel {
    double volume = 0;
    bool muted = false;
    QString device{};

    bool operator==(const AudioLevel&) const = default;
};

// The default sound output device and its changes. Nothing here waits for
// the sound server: answers and reports arrive later on the main thread.
// Call on the main thread.
class AudioOutputs : public WatchedService {
    Q_OBJECT

public:
    using Read = std::function<void(const std::optional<AudioOutput>& output)>;
    using LevelRead = std::function<void(const std::optional<AudioLevel>& level)>;
    using RecordingRead = std::function<void(bool recording)>;

    // Reads the default output device anew; `done` gets none when there is
    // none, or when no sound server answers.
    virtual void readDefaultOutput(Read done) = 0;
    // Reads the default output device's volume and mute; none when there is
    // no device or no sound server answers.
    virtual void readOutputLevel(LevelRead done) = 0;
    // Whether any program records from a microphone (any input that is not
    // the monitor of an output) right now; false when no server answers.
    virtual void readRecording(RecordingRead done) = 0;

    using Written = std::function<void(bool ok)>;
    // Sets the volume (clamped to 0…1) and then the mute state of the
    // output `device` as a level read named it, each only when given;
    // `done` tells whether every part was taken. The loudest channel takes
    // the volume and the others keep their balance to it; full volume asked
    // of a device boosted beyond full leaves it as it is.
    virtual void writeOutputLevel(const QString& device, std::optional<double> volume, std::optional<bool> muted,
                                  Written done) = 0;
    // Opens the desktop's sound settings, where the user picks the output;
    // false when the desktop has none that the program knows.
    virtual bool openSoundSettings() = 0;

Q_SIGNALS:
    // Emitted while watched, whenever the default output device may have
    // changed. A report carries nothing: read the device to learn what it is
    // now.
    void defaultOutputChanged();
};

}  // namespace kelto
