#pragma once

#include "ui/surfaces/SurfaceInputs.h"

class QPainter;

namespace kelto {

// A black line one point thick along the notch's edge, short of the flares
// at both ends by the outline's top radius, that hides the antialiased
// seam where the outline meets the display's edge. Drawn the same open or
// closed; a floating notch touches no edge and has none.
class NotchSeam {
public:
    static void paint(QPainter& painter, const SurfaceInputs& in);
    // The line's rectangle; empty for a floating notch.
    static QRectF rect(const SurfaceInputs& in);
};

}  // namespace kelto
