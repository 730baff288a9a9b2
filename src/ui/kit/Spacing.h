#pragma once

namespace kelto {

// The distances between and around the elements of a view, one scale for
// every view in the manner of Kirigami's units: a view takes the step its
// gap or margin plays and spells no number of its own. In points, like
// every length of the notch; whole points, so layouts take them as they
// are. A distance that occurs once keeps a named constant of its own.
namespace Spacing {

// A line's breadth: between lines of one block, a hairline's inset.
inline constexpr int hairline = 1;
inline constexpr int tiny = 2;
inline constexpr int xSmall = 3;
// Between a symbol and its text, and the items of a chip.
inline constexpr int small = 4;
inline constexpr int smallPlus = 5;
// Between the rows of a list and the elements of a row.
inline constexpr int medium = 6;
inline constexpr int mediumPlus = 7;
// Around the content of chips and plates, between the rows of a form.
inline constexpr int large = 8;
inline constexpr int largePlus = 9;
inline constexpr int xLarge = 10;
inline constexpr int xxLarge = 12;
// Between the groups of a pane.
inline constexpr int group = 14;
// Between the sections of a page, around a window's content.
inline constexpr int section = 16;
// The grid's unit: between the rows of a grid of widgets.
inline constexpr int gridUnit = 18;
inline constexpr int wide = 20;
// The margin of a page or sheet.
inline constexpr int page = 24;

}  // namespace Spacing
}  // namespace kelto
