/*
 * Builds the stops of a black fade, lays them over the container from the notch's edge, and paints
 * the solid band on top.
 */
#include "ui/surfaces/GlassFade.h"

#include "ui/kit/Ink.h"
#include "ui/surfaces/EdgeGradient.h"
#include "ui/surfaces/NotchBand.h"

#include <QPainter>

namespace kelto {

namespace {

constexpr int kSpanSteps = 12;

}  // namespace

QGradientStops GlassFade::stops(qreal floor, std::optional<Span> span) {
    // Beyond the last stop Qt goes on with its colour, so `floor` holds from 0.84 to the far end.
    if (!span)
        return {{0, Ink::black(1)},
                {0.45, Ink::black(1)},
                {0.58, Ink::black(0.86)},
                {0.70, Ink::black(0.72)},
                {0.84, Ink::black(floor)}};
    const auto [from, to] = *span;
    QGradientStops fade{{0, Ink::black(1)}};
    for (int i = 0; i <= kSpanSteps; ++i) {
        const qreal step = qreal(i) / kSpanSteps;
        // With a span of 0.12 to 0.95 and a floor of 0.06, step 6 lies at 0.535 with 0.53 black.
        fade.append({from + (to - from) * step, Ink::black(1 - (1 - floor) * step)});
    }
    return fade;
}

void GlassFade::paint(QPainter& painter, NotchEdge edge, const QRectF& container, qreal band, qreal floor,
                      std::optional<Span> span) {
    painter.fillRect(container, edgeGradient(edge, container, stops(floor, span)));
    NotchBand::paint(painter, edge, container, band, 0);
}

}  // namespace kelto
