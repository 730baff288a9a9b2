#include "ui/surfaces/GlassFade.h"

#include "ui/surfaces/EdgeGradient.h"
#include "ui/surfaces/NotchBand.h"

#include <QPainter>

namespace kelto {

namespace {

QColor black(qreal opacity) { return QColor::fromRgbF(0, 0, 0, float(opacity)); }

constexpr int kSpanSteps = 12;

}  // namespace

QGradientStops GlassFade::stops(qreal floor, std::optional<Span> span) {
    if (!span)
        return {{0, black(1)}, {0.45, black(1)}, {0.58, black(0.86)}, {0.70, black(0.72)}, {0.84, black(floor)}};
    const auto [from, to] = *span;
    QGradientStops fade{{0, black(1)}};
    for (int i = 0; i <= kSpanSteps; ++i) {
        const qreal step = qreal(i) / kSpanSteps;
        fade.append({from + (to - from) * step, black(1 - (1 - floor) * step)});
    }
    return fade;
}

void GlassFade::paint(QPainter& painter, NotchEdge edge, const QRectF& container, qreal band, qreal floor,
                      std::optional<Span> span) {
    painter.fillRect(container, edgeGradient(edge, container, stops(floor, span)));
    NotchBand::paint(painter, edge, container, band, 0);
}

}  // namespace kelto
