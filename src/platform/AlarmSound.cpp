/*
 * Walks the event ids through the caller's callback, stopping at the first that sounds or fails
 * outright.
 */
#include "platform/AlarmSound.h"

namespace kelto {

const QStringList& AlarmSound::eventIds() {
    static const QStringList ids{QStringLiteral("alarm-clock-elapsed"), QStringLiteral("complete")};
    return ids;
}

QString AlarmSound::playFirstInTheme(const std::function<Outcome(const QString& eventId)>& playEvent) {
    for (const QString& id : eventIds()) {
        switch (playEvent(id)) {
        case Outcome::Played:
            return id;
        case Outcome::NotInTheme:
            // Moves the loop on, so "complete" is tried only after the theme lacks
            // "alarm-clock-elapsed".
            continue;
        case Outcome::Failed:
            // The next event would meet the same sound server.
            return {};
        }
    }
    return {};
}

}  // namespace kelto
