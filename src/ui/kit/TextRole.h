#pragma once

#include "ui/kit/TextStyle.h"

namespace kelto {

// The text sizes of the notch by role, from the smallest up. A view takes
// the role its text plays and sets weight, design and fitting on it; it
// spells no size of its own.
namespace TextRole {

// The letters over the columns of a small month.
inline constexpr TextStyle tiny{8.5};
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
// Figures: numbers that are the point of a view, from small to huge.
inline constexpr TextStyle smallFigure{16};
inline constexpr TextStyle mediumFigure{17};
inline constexpr TextStyle figure{20};
inline constexpr TextStyle largeFigure{22};
inline constexpr TextStyle hugeFigure{24};
// Figures that head a tile on their own, such as the temperature now or
// the day of the month that fills a face.
inline constexpr TextStyle displayFigure{30};
inline constexpr TextStyle largeDisplayFigure{34};
inline constexpr TextStyle giantFigure{54};

}  // namespace TextRole
}  // namespace kelto
