/*
 * Strokes the notch's outline with a white gradient whose strength follows how far the card is
 * open; designs without smoke return before anything is drawn.
 */
#include "ui/surfaces/NotchRim.h"

#include "ui/kit/Ink.h"
#include "ui/surfaces/EdgeGradient.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

QLinearGradient NotchRim::gradient(NotchEdge edge, const QRectF& rect) {
    return edgeGradient(edge, rect, {{0, Ink::white(0)}, {0.3, Ink::white(0.075)}, {1, Ink::white(0.3)}});
}

// Half open gives 0.55 + 0.45 * 0.5 = 0.775; the clamp holds an animation value that overshoots.
qreal NotchRim::opacity(qreal open) { return 0.55 + 0.45 * std::clamp(open, 0.0, 1.0); }

void NotchRim::paint(QPainter& painter, const SurfaceInputs& in) {
    if (!in.look.smokeAllowed())
        return;
    QPen pen(QBrush(gradient(in.edge(), in.frame)), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.save();
    // Multiplied, so a fade the caller has already set still applies.
    painter.setOpacity(painter.opacity() * opacity(in.open));
    painter.strokePath(in.outline(), pen);
    painter.restore();
}

}  // namespace kelto
