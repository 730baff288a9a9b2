#pragma once

#include "core/SerialQueue.h"
#include "platform/AlarmSound.h"

#include <QByteArray>

#include <memory>

namespace kelto {

// The alarm through libcanberra: it looks the event up in the desktop's
// sound theme (falling back to the freedesktop theme, which
// sound-theme-freedesktop installs) and streams the sound to the sound
// server (PulseAudio, or PipeWire's PulseAudio server, through
// libcanberra-pulse) with the media role "event". libcanberra returns once
// the server has taken the stream, which may take a moment, so each play
// runs on a queue of its own and the sound plays on without anyone waiting.
// The connection is made on the first play and kept for the next; after a
// failure, the next play makes a new one. libcanberra lives in the sound
// module, loaded at the first play; without it no sound plays.
class LinuxAlarmSound : public AlarmSound {
    Q_OBJECT

public:
    LinuxAlarmSound();
    // Waits for a play under way; a sound still playing stops.
    ~LinuxAlarmSound() override;
    LinuxAlarmSound(const LinuxAlarmSound&) = delete;
    LinuxAlarmSound& operator=(const LinuxAlarmSound&) = delete;

    void play(const QString& description) override;

private:
    class Player;

    // Used on the queue's thread only, and destroyed after the queue.
    std::shared_ptr<Player> m_player;
    SerialQueue m_queue;
};

}  // namespace kelto
