#pragma once

#include <QtGlobal>

namespace kelto {

// The timing curves of timed animations: the standard cubic curves that
// start slowly (in), end slowly (out) or both, the even linear one, and an
// arrival that runs a little past its end and settles back.
enum class Easing {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    Overshoot,
};

// The share of the way covered at `progress`, the share of the time gone
// (clamped to 0 … 1); 0 at the start and exactly 1 at the end.
qreal eased(Easing easing, qreal progress);

}  // namespace kelto
