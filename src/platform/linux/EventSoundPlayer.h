#pragma once

#include "platform/AlarmSound.h"

#include <QByteArray>

namespace kelto {

// Plays event sounds of the desktop's sound theme (libcanberra). It lives
// in a module loaded on first use (see LinuxAlarmSound), with the sound
// libraries. One thread at a time; play() returns once the sound server
// has taken the sound.
class EventSoundPlayer {
public:
    virtual ~EventSoundPlayer() = default;

    virtual AlarmSound::Outcome play(const QByteArray& eventId, const QByteArray& description) = 0;
};

// The module's entry point: `applicationName` is what the sound server
// lists the program as.
using MakeEventSoundPlayer = EventSoundPlayer* (*)(const QByteArray& applicationName);
inline constexpr const char* makeEventSoundPlayerSymbol = "keltoMakeEventSoundPlayer";

}  // namespace kelto
