#pragma once

#include "platform/PlatformService.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kelto {

// The focus timer's alarm: one event sound of the desktop's sound theme (the
// freedesktop sound naming), started once and left to play to its end.
// Nothing here waits for the sound server. Main thread only.
class AlarmSound : public PlatformService {
    Q_OBJECT

public:
    // How playing one event sound went.
    enum class Outcome {
        Played,      // it sounds
        NotInTheme,  // the sound theme has no sound for the event
        Failed,      // no sound server, or it refused the sound
    };

    // The events the alarm tries, in this order: "alarm-clock-elapsed", and
    // "complete" for a theme without the first.
    static const QStringList& eventIds();

    // Runs `playEvent` over eventIds() in order until one plays or fails for
    // another reason than a missing sound; the backends' one fallback rule.
    // The event that plays, or an empty text when none does.
    static QString playFirstInTheme(const std::function<Outcome(const QString& eventId)>& playEvent);

    // Starts the alarm once and returns at once: the first of eventIds()
    // that the theme has. `description` says what the sound means (the
    // sound server lists it beside the stream). played() tells how it went.
    virtual void play(const QString& description) = 0;

Q_SIGNALS:
    // Once for each play(), on the main thread: the event that began to
    // sound, or an empty text when none of eventIds() could be played.
    void played(const QString& eventId);
};

}  // namespace kelto
