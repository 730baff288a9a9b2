#pragma once

#include "ui/surfaces/SurfaceInputs.h"

class QPainter;

namespace kelto {

// The background of the notch inside its outline: plain black for the
// black design and while the card is closed; glass under a black band or
// fade at the edge while a glass design is open. Clipped to the outline.
class CardSurface {
public:
    static void paint(QPainter& painter, const SurfaceInputs& in);

private:
    static void paintLiquid(QPainter& painter, const SurfaceInputs& in);
    static void paintSmoke(QPainter& painter, const SurfaceInputs& in);
    // Black over the glass, fading out as the card opens: the closed notch
    // is plain black.
    static void paintCover(QPainter& painter, const SurfaceInputs& in);
};

}  // namespace kelto
