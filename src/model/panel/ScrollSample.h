#pragma once

#include "model/panel/ScrollPhase.h"

namespace kelto {

// One scroll event as the paging logic reads it.
struct ScrollSample {
    double dx = 0, dy = 0;  // scrolling deltas, points; dx > 0 = content moves right
    bool precise = false;   // pixel (trackpad) deltas; false for a notched wheel, whose deltas are lines
    ScrollPhase phase = ScrollPhase::None;
    ScrollPhase momentum = ScrollPhase::None;
    double time = 0;  // event time, seconds

    bool operator==(const ScrollSample&) const = default;
};

}  // namespace kelto
