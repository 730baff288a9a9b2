#pragma once

#include "ui/kit/TextStyle.h"

namespace kelto {

// The text sizes of the notch by role, from the smallest up. A view takes
// the role its text plays and sets weight, design and fitting on it; it
// spells no size of its own.
namespace TextRole {

// The weekday letters over the columns of a small month.
inline constexpr TextStyle weekdayLetter{8.5};
// Tiny badges on a row.
inline constexpr TextStyle badge{9.5};
// The labels of small options, chips and counts.
inline constexpr TextStyle label{10};
// Captions and subtitles under a title.
inline constexpr TextStyle caption{10.5};
// Notes, the side places' closed text, busy and state lines.
inline constexpr TextStyle footnote{11};
// Detail lines and code.
inline constexpr TextStyle detail{11.5};
// Running text: messages, rows, the side places' open text.
inline constexpr TextStyle body{12};
// A row's title that stands out of the body.
inline constexpr TextStyle callout{12.5};
// Headings of panes, bars and lists.
inline constexpr TextStyle headline{13};
// A row's name in a card.
inline constexpr TextStyle title3{14};
// A card's title.
inline constexpr TextStyle title2{15};
// Figures: numbers that are the point of a view, named by what they show.
// An agent's allowance at the end of its row; smaller while several windows
// share the row; under the agent's name in a half-wide tile.
inline constexpr TextStyle crowdedAllowance{16};
inline constexpr TextStyle halfAllowance{17};
inline constexpr TextStyle allowance{20};
// A side place's reading open and large, taking its whole side.
inline constexpr TextStyle largeReading{16};
// The temperature at the end of a forecast row, heading a tall face, and
// now on a medium face and on a small one, which has room for larger digits.
inline constexpr TextStyle rowTemperature{20};
inline constexpr TextStyle tallTemperature{24};
inline constexpr TextStyle nowTemperature{30};
inline constexpr TextStyle largeNowTemperature{34};
// The timer's readout beside its play button, and heading a small and a
// larger face.
inline constexpr TextStyle smallReadout{20};
inline constexpr TextStyle readout{22};
inline constexpr TextStyle largeReadout{24};
// The day of the month beside its weekday, on a square face, on a tall
// face, and filling today's face.
inline constexpr TextStyle smallDayNumber{20};
inline constexpr TextStyle dayNumber{22};
inline constexpr TextStyle tallDayNumber{30};
inline constexpr TextStyle todayDayNumber{54};
// A count that heads a tile, such as the running sessions.
inline constexpr TextStyle count{24};

}  // namespace TextRole
}  // namespace kelto
