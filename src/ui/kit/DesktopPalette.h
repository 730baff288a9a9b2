#pragma once

#include <QColor>
#include <QPalette>

namespace kelto {

// The colours of what Kelto shows outside the notch, on the desktop: the
// palettes of its windows in the light and the dark appearance, and the
// mark in the desktop's status area.
namespace DesktopPalette {

QPalette dark();
QPalette light();
// Whether `palette` is a dark appearance (its window darker than mid-grey).
bool isDark(const QPalette& palette);
// The faintest tint of the text colour: plates behind a monogram or a
// symbol, readable in both appearances.
QColor faint(const QPalette& palette);
// The status area's mark: a light body in a dark outline, with dark eyes,
// so it reads on light and dark status areas alike.
QColor statusMarkBody();
QColor statusMarkOutline();

}  // namespace DesktopPalette
}  // namespace kelto
