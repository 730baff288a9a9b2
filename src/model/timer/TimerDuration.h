#pragma once

#include <QStringView>

#include <optional>

namespace kelto {

// A timer length typed by the user: whole minutes ("97") or hours and
// minutes ("1:37"), from 1 minute to 12 hours. Both interface languages
// write a duration this way, so the grammar is the same in each.
namespace TimerDuration {

inline constexpr int kLeast = 1;
inline constexpr int kMost = 720;

// The minutes `text` stands for, or none: blanks around the text are
// ignored; the rest is one or two runs of ASCII digits joined by ":", the
// minutes of "H:MM" below 60 and the hours at most 12; the total must lie
// within 1 … 720 minutes.
std::optional<int> parse(QStringView text);

}  // namespace TimerDuration
}  // namespace kelto
