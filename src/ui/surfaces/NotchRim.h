#pragma once

#include "ui/surfaces/SurfaceInputs.h"

#include <QLinearGradient>

class QPainter;

namespace kelto {

// A fine white line along the outline of the smoked designs, faint at the
// notch's edge and brightest opposite it; dimmer while the card is closed.
// Nothing for the other designs.
class NotchRim {
public:
    static constexpr qreal lineWidth = 0.75;

    static void paint(QPainter& painter, const SurfaceInputs& in);
    // Clear at the edge, white at 0.075 three tenths of the way, white at
    // 0.3 at the opposite side, over `rect`.
    static QLinearGradient gradient(NotchEdge edge, const QRectF& rect);
    // 0.55 closed, 1 open.
    static qreal opacity(qreal open);
};

}  // namespace kelto
