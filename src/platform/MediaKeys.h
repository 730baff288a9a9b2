#pragma once

#include "platform/PlatformService.h"

#include <QList>

#include <utility>

namespace kelto {

// The keyboard's level keys, numbered as the system's auxiliary-key codes.
enum class MediaKey { VolumeUp = 0, VolumeDown = 1, BrightnessUp = 2, BrightnessDown = 3, Mute = 7 };

// What became of taking one key.
enum class MediaKeyHold {
    Taken,
    // Another program holds the key; it stays with that program.
    HeldElsewhere,
    // The keyboard has no such key.
    Missing,
};

// The volume, mute and brightness keys, taken from the whole desktop while
// the program serves them itself. Main thread only.
class MediaKeys : public PlatformService {
    Q_OBJECT

public:
    using PlatformService::PlatformService;

    // Takes each of `keys` that is free; keys taken before and not named
    // are given back. What became of every key is in holds().
    virtual void take(const QList<MediaKey>& keys) = 0;
    // Gives every taken key back.
    virtual void release() = 0;
    // The outcome per key asked for by the last take(); empty after
    // release() and where the session offers no way to take keys.
    virtual QList<std::pair<MediaKey, MediaKeyHold>> holds() const = 0;

Q_SIGNALS:
    // A taken key went down (`down`) or up. `fine` while Shift and Alt are
    // both held.
    void keyEvent(MediaKey key, bool down, bool fine);
};

}  // namespace kelto
