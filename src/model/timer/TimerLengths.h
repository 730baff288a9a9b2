#pragma once

#include "model/timer/FocusTimer.h"

namespace kelto {

class Defaults;

// What the timer widget remembers between runs, kept in the settings so
// every widget of the kind and the timer's alarm see the same at once: the
// length of a focus and of a rest run, the phase the next run takes and
// whether a run's end plays a sound. Lengths stored outside 1 … 720 minutes
// by other means are read pinned to that span and stay stored until a new
// length is written.
class TimerLengths {
public:
    explicit TimerLengths(Defaults& defaults) : m_defaults(defaults) {}

    // The remembered length of `phase`, 1 … 720 minutes.
    int minutes(FocusTimer::Phase phase) const;
    // Stores `minutes`, pinned to 1 … 720, as the length of `phase`.
    void setMinutes(FocusTimer::Phase phase, qint64 minutes);

    // The phase of the next run: focus unless "rest" is stored.
    FocusTimer::Phase pick() const;
    void setPick(FocusTimer::Phase phase);
    // The length of the picked phase.
    int minutes() const { return minutes(pick()); }
    void setMinutes(qint64 minutes) { setMinutes(pick(), minutes); }

    // Whether a run's end plays a sound: on unless false is stored.
    bool sound() const;
    void setSound(bool sound);

private:
    Defaults& m_defaults;
};

}  // namespace kelto
