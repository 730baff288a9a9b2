#pragma once

#include "model/panel/NotchEdge.h"

#include <QGradientStops>
#include <QRectF>

class QPainter;

namespace kelto {

// Solid black along the notch's edge, `band` thick, then a soft tail of
// `soften` that fades to clear.
class NotchBand {
public:
    // Black at 0, black where the solid part ends, clear at 1.
    static QGradientStops stops(qreal band, qreal soften);
    // The strip `band` + `soften` thick along `edge` of `container`.
    static QRectF rect(NotchEdge edge, const QRectF& container, qreal band, qreal soften);
    static void paint(QPainter& painter, NotchEdge edge, const QRectF& container, qreal band, qreal soften);
};

}  // namespace kelto
