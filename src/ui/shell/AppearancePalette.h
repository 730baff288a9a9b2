#pragma once

#include "model/pages/NotchAppearance.h"

namespace kelto {

// Gives the program's windows the palette of `appearance`: a light or a dark
// one, or the desktop's own for System. The notch panel draws its own.
void applyAppearancePalette(NotchAppearance appearance);

}  // namespace kelto
