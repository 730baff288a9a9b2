#include "ui/widgets/timer/TimerInk.h"

#include "ui/kit/Ink.h"

namespace kelto::TimerInk {

QColor accent() { return Ink::orange(); }
QColor paused() { return QColor(142, 142, 147); }

}  // namespace kelto::TimerInk
