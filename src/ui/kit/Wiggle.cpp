#include "ui/kit/Wiggle.h"

#include <QtMath>

namespace kelto {

qreal Wiggle::angleDegrees(int seed, qreal width, double seconds) {
    const qint64 s = qAbs(qint64(seed));
    const qreal amplitude = width <= 60 ? 1.4 : qMax(0.3, 84 / width);
    const double period = 0.26 + 0.012 * (s % 5);
    const double phase = 0.9 * (s % 7);
    return amplitude * std::sin(phase + 2 * M_PI * seconds / period);
}

QTransform Wiggle::turn(QPointF pivot, qreal degrees) {
    QTransform transform;
    transform.translate(pivot.x(), pivot.y());
    transform.rotate(degrees);
    transform.translate(-pivot.x(), -pivot.y());
    return transform;
}

}  // namespace kelto
