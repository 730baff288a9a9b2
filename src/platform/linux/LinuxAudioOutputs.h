#pragma once

#include "platform/AudioOutputs.h"
#include "platform/linux/SoundServerClient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace kelto {

// The default output device of the sound server (PulseAudio, or PipeWire's
// PulseAudio server) through libpulse. libpulse runs on the main thread's
// GLib main loop, which Qt's event loop drives, so every answer comes on the
// main thread and nothing waits for the server. The connection is made on
// first use and made again on a later use after it failed; while someone
// watches, a lost server is looked for again (after 1 s, doubling up to
// 30 s) and the watchers are told once it is back. No server means "no
// device". The server is never started on the program's behalf.
//
// libpulse and the libraries it brings live in the sound module, loaded at
// the first read or watch; without the module there is no device.
class LinuxAudioOutputs : public AudioOutputs {
public:
    // `server` as libpulse takes it ("unix:/run/…/native"); empty for the
    // user's usual server.
    explicit LinuxAudioOutputs(QString server = {});
    ~LinuxAudioOutputs() override;

    LinuxAudioOutputs(const LinuxAudioOutputs&) = delete;
    LinuxAudioOutputs& operator=(const LinuxAudioOutputs&) = delete;

    void readDefaultOutput(Read done) override;
    void readOutputLevel(LevelRead done) override;
    void readRecording(RecordingRead done) override;
    void writeOutputLevel(const QString& device, std::optional<double> volume, std::optional<bool> muted,
                          Written done) override;
    bool openSoundSettings() override;

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private:
    // The client, made on first use; null when the module cannot be loaded.
    SoundServerClient* client();
    // Hands `answer` to the main thread later, as the client does.
    void deliver(std::function<void()> answer);

    QByteArray m_server;
    std::optional<std::unique_ptr<SoundServerClient>> m_client;
    // Answers without a client go through queued calls on this object, so
    // none arrives after the backend is gone.
    QObject m_answers;
};

}  // namespace kelto
