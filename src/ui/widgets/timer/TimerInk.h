#pragma once

#include <QColor>

namespace kelto {

// The colours of the timer widget.
namespace TimerInk {

// The timer's own orange: ring, time, ruler, phase and play button.
QColor accent();
// What turns grey while a run is paused: white toned down, as every grey
// on the dark notch.
QColor paused();

}  // namespace TimerInk
}  // namespace kelto
