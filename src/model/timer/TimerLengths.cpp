/*
 * Passes the timer widget's remembered choices straight to and from the settings and keeps no
 * copy, so each read reflects what is stored at that moment. The phase decides which of two length
 * settings a call uses.
 */
#include "model/timer/TimerLengths.h"

#include "core/settings/TimerSettings.h"
#include "model/timer/TimerDuration.h"

#include <algorithm>

namespace kelto {

namespace {

const Setting<qint64>& lengthOf(FocusTimer::Phase phase) {
    return phase == FocusTimer::Phase::Rest ? TimerSettings::restMinutes : TimerSettings::focusMinutes;
}

}  // namespace

int TimerLengths::minutes(FocusTimer::Phase phase) const { return int(lengthOf(phase).value(m_defaults)); }

void TimerLengths::setMinutes(FocusTimer::Phase phase, qint64 minutes) {
    // Pinned as a 64-bit number before it is stored, so even a huge input ends at 720 and fits the
    // int that minutes() returns.
    lengthOf(phase).set(m_defaults, std::clamp<qint64>(minutes, TimerDuration::kLeast, TimerDuration::kMost));
}

FocusTimer::Phase TimerLengths::pick() const {
    return fromRaw<FocusTimer::Phase>(TimerSettings::pick.value(m_defaults)).value_or(FocusTimer::Phase::Focus);
}

void TimerLengths::setPick(FocusTimer::Phase phase) { TimerSettings::pick.set(m_defaults, toRaw(phase)); }

bool TimerLengths::sound() const { return TimerSettings::sound.value(m_defaults).value_or(true); }

void TimerLengths::setSound(bool sound) { TimerSettings::sound.set(m_defaults, sound); }

}  // namespace kelto
