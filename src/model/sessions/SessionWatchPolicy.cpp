/*
 * Works out from the stored slot settings whether any side place needs the session watch, and
 * starts or stops it accordingly. follow() ties update() to the settings, and update() asks
 * watchNeeded() afresh each time, so no earlier decision is remembered here.
 */
#include "model/sessions/SessionWatchPolicy.h"

#include "core/Defaults.h"
#include "core/settings/SlotSettings.h"
#include "model/pages/NotchSlot.h"
#include "model/sessions/AgentSessions.h"

namespace kelto::SessionWatchPolicy {

bool placeNeedsWatch(const Defaults& defaults, NotchSlotPlace place, bool sessionsBlocked) {
    // Barring sessions only rules out the automatic takeover. A place for which sessions were
    // chosen by hand still needs the watch, barred or not.
    if (!sessionsBlocked && SlotSettings::automatic.value(defaults, toRaw(place)))
        return true;
    const std::optional<QString> chosen = SlotSettings::kind.value(defaults, toRaw(place));
    return chosen && fromRaw<NotchSlot>(*chosen) == NotchSlot::Sessions;
}

bool watchNeeded(const Defaults& defaults) {
    const QString barred = SlotSettings::blocked.value(defaults);
    const bool sessionsBlocked = blockedSlots(barred).contains(NotchSlot::Sessions);
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        if (placeNeedsWatch(defaults, place, sessionsBlocked))
            return true;
    }
    return false;
}

void update(const Defaults& defaults, AgentSessions& sessions) {
    if (watchNeeded(defaults))
        sessions.watch(false);
    else
        sessions.stop();
}

void follow(const Defaults& defaults, AgentSessions& sessions, QObject* receiver) {
    // The callback holds references, so `defaults` and `sessions` must stay alive as long as
    // `receiver` does.
    const auto changed = [&defaults, &sessions] { update(defaults, sessions); };
    for (const char* place : SlotSettings::places) {
        SlotSettings::kind.watch(defaults, QString::fromLatin1(place), receiver, changed);
        SlotSettings::automatic.watch(defaults, QString::fromLatin1(place), receiver, changed);
    }
    SlotSettings::blocked.watch(defaults, receiver, changed);
}

}  // namespace kelto::SessionWatchPolicy
