/*
 * Paints the black strip along the notch's edge, solid over `band` and with an optional tail of
 * `soften` beyond it. rect() places the strip and stops() divides it, both from the same sum of
 * the two lengths, so the solid part ends exactly where the tail begins.
 */
#include "ui/surfaces/NotchBand.h"

#include "ui/kit/Ink.h"
#include "ui/surfaces/EdgeGradient.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

QGradientStops NotchBand::stops(qreal band, qreal soften) {
    const qreal thickness = band + soften;
    // A band of 30 with a tail of 10 is solid up to 0.75. The check avoids dividing by zero.
    const qreal solidEnd = thickness > 0 ? band / thickness : 1;
    return {{0, Ink::black()}, {solidEnd, Ink::black()}, {1, Qt::transparent}};
}

QRectF NotchBand::rect(NotchEdge edge, const QRectF& container, qreal band, qreal soften) {
    // Never negative, so a strip without thickness comes out empty and paint() skips it.
    const qreal thickness = std::max<qreal>(0, band + soften);
    switch (edge) {
    case NotchEdge::Top: return QRectF(container.left(), container.top(), container.width(), thickness);
    case NotchEdge::Bottom:
        // Measured back from the far side, so the strip stays attached to the edge whatever its
        // thickness.
        return QRectF(container.left(), container.bottom() - thickness, container.width(), thickness);
    case NotchEdge::Leading: return QRectF(container.left(), container.top(), thickness, container.height());
    case NotchEdge::Trailing:
        return QRectF(container.right() - thickness, container.top(), thickness, container.height());
    }
    return {};
}

void NotchBand::paint(QPainter& painter, NotchEdge edge, const QRectF& container, qreal band, qreal soften) {
    const QRectF strip = rect(edge, container, band, soften);
    if (strip.isEmpty())
        return;
    // Without a tail the band is solid: a gradient would merge its two
    // stops at the far end and fade the whole band.
    if (soften <= 0)
        painter.fillRect(strip, Ink::black());
    else
        painter.fillRect(strip, edgeGradient(edge, strip, stops(band, soften)));
}

}  // namespace kelto
