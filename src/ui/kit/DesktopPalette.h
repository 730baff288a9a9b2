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
// The status area's mark is drawn light: status areas of Linux desktops are
// dark as a rule.
QColor statusMark();

}  // namespace DesktopPalette
}  // namespace kelto
