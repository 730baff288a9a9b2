#pragma once

namespace kelto {

// Where a scroll event stands in its gesture. A notched mouse wheel, and any
// input that reports no gestures, has no phase (None). The momentum phase of
// an event uses the same values: None for an event made by the fingers.
enum class ScrollPhase { None, Began, Stationary, Changed, Ended, Cancelled, MayBegin };

// A gesture starts (or is about to).
inline bool begins(ScrollPhase phase) { return phase == ScrollPhase::Began || phase == ScrollPhase::MayBegin; }

// A gesture is over, finished or cancelled.
inline bool finishes(ScrollPhase phase) { return phase == ScrollPhase::Ended || phase == ScrollPhase::Cancelled; }

}  // namespace kelto
