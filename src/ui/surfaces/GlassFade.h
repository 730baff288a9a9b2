#pragma once

#include "model/panel/NotchEdge.h"

#include <QGradientStops>
#include <QRectF>

#include <optional>
#include <utility>

class QPainter;

namespace kelto {

// Black at the notch's edge fading over the card towards `floor`, the black
// opacity left at the far end, with the solid edge band over it.
class GlassFade {
public:
    // Where the fade runs, as fractions of the way from the edge.
    using Span = std::pair<qreal, qreal>;

    // Without a span a fixed curve that holds black for almost half the
    // way; with one, black up to its start, then twelve even steps down to
    // `floor` at its end.
    static QGradientStops stops(qreal floor, std::optional<Span> span);
    static void paint(QPainter& painter, NotchEdge edge, const QRectF& container, qreal band, qreal floor,
                      std::optional<Span> span = std::nullopt);
};

}  // namespace kelto
