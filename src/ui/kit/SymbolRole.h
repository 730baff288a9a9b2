#pragma once

#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"

namespace kelto {

// The symbol sizes of the notch by role. A symbol beside text takes the
// role of that text's name and stands as tall as it; the rest are named by
// where they stand. A view spells no symbol size of its own.
namespace SymbolRole {

// The chevron of a chip's menu and the mark inside a small round button.
inline constexpr SymbolStyle chevron{7};
// The chevron that opens or closes a clipped text.
inline constexpr SymbolStyle disclosure{8.5};
// The symbol of a small chip.
inline constexpr SymbolStyle chip{9};
// Beside text of the role of the same name.
inline constexpr SymbolStyle label{TextRole::label.points()};
inline constexpr SymbolStyle caption{TextRole::caption.points()};
inline constexpr SymbolStyle footnote{TextRole::footnote.points()};
inline constexpr SymbolStyle body{TextRole::body.points()};
inline constexpr SymbolStyle headline{TextRole::headline.points()};
inline constexpr SymbolStyle title3{TextRole::title3.points()};
inline constexpr SymbolStyle title2{TextRole::title2.points()};
// Stands in for a small picture that is not there.
inline constexpr SymbolStyle smallPlaceholder{16};
// The symbol of a round control or of a choice.
inline constexpr SymbolStyle control{17};
// Over an empty pane's notice.
inline constexpr SymbolStyle notice{18};
// Stands in for a picture or fills an empty tile.
inline constexpr SymbolStyle placeholder{20};
// Heads a tile: a widget's own symbol, a count's.
inline constexpr SymbolStyle feature{22};

}  // namespace SymbolRole
}  // namespace kelto
