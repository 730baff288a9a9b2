/*
 * Maps the timer's accent and paused colours to Ink shades.
 */
#include "ui/widgets/timer/TimerInk.h"

#include "ui/kit/Ink.h"

namespace kelto::TimerInk {

QColor accent() { return Ink::orange(); }
QColor paused() { return Ink::white(0.55); }

}  // namespace kelto::TimerInk
