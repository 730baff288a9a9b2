#pragma once

#include "core/Symbols.h"

#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

namespace kelto {

// The texts of the providers page's rows, in the desktop's font and palette:
// plain text always, since names and problems come from the user's files.
namespace RowText {

// A line in the window's font; `scale` of its size, bold or not.
QLabel* line(const QString& text, QWidget* parent, qreal scale = 1.0, bool bold = false);
// A wrapping line in the secondary colour, at the caption's size.
QLabel* caption(const QString& text, QWidget* parent);
// A symbol (a name of core/Symbols) `size` points tall in the secondary
// colour, or `role`'s colour.
QLabel* symbol(const SymbolName& name, int size, QWidget* parent, QPalette::ColorRole role = QPalette::PlaceholderText);
// The size of captions and footnotes against the window's font.
inline constexpr qreal captionScale = 0.85;

}  // namespace RowText
}  // namespace kelto
