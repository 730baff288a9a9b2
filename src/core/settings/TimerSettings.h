#pragma once

#include "core/settings/Setting.h"

namespace kelto::TimerSettings {

// The focus timer's state, so a countdown survives a relaunch: its length
// (seconds), phase (raw), end (seconds since 1970, 0 when not counting
// down) and the seconds left while paused (0 when not paused).
inline constexpr Setting<double> length{"notchTimerLength", 0, OnReset::Keep, Registered::No};
inline constexpr Setting<QString> phase{"notchTimerPhase", "", OnReset::Keep, Registered::No};
inline constexpr Setting<double> end{"notchTimerEnd", 0, OnReset::Keep, Registered::No};
inline constexpr Setting<double> paused{"notchTimerPaused", 0, OnReset::Keep, Registered::No};
// Whether the end plays a sound; only a stored false silences it.
inline constexpr CodedSetting<bool> sound{"notchTimerSound", OnReset::Keep};
// The timer widget's remembered lengths of a focus and a rest run (minutes,
// read within 1 … 720) and the phase the next run takes (raw).
inline constexpr Setting<qint64> focusMinutes{"notchPomodoroFocus", 25, OnReset::Keep, Registered::No, {1, 720}};
inline constexpr Setting<qint64> restMinutes{"notchPomodoroRest", 5, OnReset::Keep, Registered::No, {1, 720}};
inline constexpr Setting<QString> pick{"notchPomodoroPick", "focus", OnReset::Keep, Registered::No};

}  // namespace kelto::TimerSettings
