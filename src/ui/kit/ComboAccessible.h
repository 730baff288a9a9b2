#pragma once

namespace kelto {

// Qt names a combo box after the choice it shows and leaves its label to a
// relation that not every screen reader follows, so a screen reader says
// "Dark, combo box" and never what is chosen there. Once installed, a combo
// box with an accessible name (or a label for it) is named by that, and its
// choice is its value.
namespace ComboAccessible {

// Installs it for every combo box of the program; calling it again does
// nothing.
void install();

}  // namespace ComboAccessible
}  // namespace kelto
