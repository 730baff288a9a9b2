#pragma once

#include "platform/AudioOutputs.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace kelto {

// The sound server's client (libpulse on the main thread's GLib main loop).
// It lives in a module loaded on first use (see LinuxAudioOutputs), with the
// sound server's client libraries. Main thread only; answers arrive later
// on the main thread, never within the call.
class SoundServerClient {
public:
    virtual ~SoundServerClient() = default;

    virtual void readDefaultOutput(AudioOutputs::Read done) = 0;
    virtual void readOutputLevel(AudioOutputs::LevelRead done) = 0;
    virtual void readRecording(AudioOutputs::RecordingRead done) = 0;
    virtual void writeOutputLevel(const QString& device, std::optional<double> volume, std::optional<bool> muted,
                                  AudioOutputs::Written done) = 0;
    // While watched, the `changed` function the client was made with is
    // called whenever the default output may have changed.
    virtual void setWatched(bool watched) = 0;
};

// The module's entry point: `server` as libpulse takes it, empty for the
// user's usual server.
using MakeSoundServerClient = SoundServerClient* (*)(const QByteArray& server, std::function<void()> changed);
inline constexpr const char* makeSoundServerClientSymbol = "keltoMakeSoundServerClient";

}  // namespace kelto
