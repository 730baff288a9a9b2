#pragma once

#include <QtGlobal>

namespace kelto {

// The corner radii of rounded shapes, one scale for every view, from a
// small mark up to a card of the notch. In points. A radius that occurs
// once keeps a named constant of its own.
namespace Radius {

// Swatches, small marks and outlined boxes in a line of text.
inline constexpr qreal xSmall = 3;
// Focus rings, badges and frames of small controls.
inline constexpr qreal small = 6;
inline constexpr qreal smallPlus = 7;
// Code blocks, notices and previews.
inline constexpr qreal medium = 8;
inline constexpr qreal mediumPlus = 9;
// Bubbles and small plates.
inline constexpr qreal large = 10;
// Plates of options and rows, editors.
inline constexpr qreal xLarge = 12;
inline constexpr qreal xxLarge = 14;
// The tiles of the widget picker.
inline constexpr qreal tile = 16;
// Large tiles: a note, a control's plate, an outline being arranged.
inline constexpr qreal largeTile = 18;
// The cards of the clipboard and the shelf.
inline constexpr qreal card = 20;

}  // namespace Radius
}  // namespace kelto
