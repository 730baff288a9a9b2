#pragma once

class QScreen;
class QWidget;

namespace kelto {

// Where the program's windows stand on the desktop: in the middle of a
// screen, and never where the user cannot see them.
namespace WindowPlacement {

// Puts `window` in the middle of `screen`'s free area (the window's own
// screen when none is given).
void centre(QWidget& window, const QScreen* screen = nullptr);
// Whether the middle of `window`'s frame lies on the free area of a screen.
bool onScreen(const QWidget& window);
// Whether the user can see `window`: shown, not minimised and on a screen.
bool seen(const QWidget& window);
// Brings a window whose frame lies on no screen (one that was taken away,
// say) back to the middle of the primary screen; a window on a screen
// stays where it is.
void keepOnScreen(QWidget& window);

}  // namespace WindowPlacement
}  // namespace kelto
