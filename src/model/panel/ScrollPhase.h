#pragma once

namespace kelto {

// Where a scroll event stands in its gesture. A notched mouse wheel, and any
// input that reports no gestures, has no phase (None). The momentum phase of
// an event uses the same values: None for an event made by the fingers.
enum class ScrollPhase { None, Began, Stationary, Changed, Ended, Cancelled, MayBegin };

}  // namespace kelto
