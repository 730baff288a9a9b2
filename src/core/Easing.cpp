/*
 * Maps a share of elapsed time to a share of distance, using timing curves that are built once, on
 * first use, and shared by later calls.
 */
#include "core/Easing.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>

namespace kelto {

namespace {

// The cubic Bézier timing curve through (0, 0), the two control points and
// (1, 1).
QEasingCurve cubicTiming(QPointF first, QPointF second) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

const QEasingCurve& timingCurve(Easing easing) {
    static const QEasingCurve linear(QEasingCurve::Linear);
    static const QEasingCurve in = cubicTiming({0.42, 0}, {1, 1});
    static const QEasingCurve out = cubicTiming({0, 0}, {0.58, 1});
    static const QEasingCurve inOut = cubicTiming({0.42, 0}, {0.58, 1});
    // The first control point lies above 1 and lifts the curve past its end: about two thirds
    // through the time it stands near 1.01.
    static const QEasingCurve overshoot = cubicTiming({0.22, 1.2}, {0.36, 1});
    switch (easing) {
    case Easing::Linear: return linear;
    case Easing::EaseIn: return in;
    case Easing::EaseOut: return out;
    case Easing::EaseInOut: return inOut;
    case Easing::Overshoot: return overshoot;
    }
    return linear;
}

}  // namespace

qreal eased(Easing easing, qreal progress) {
    const qreal clamped = std::clamp<qreal>(progress, 0, 1);
    // The ends skip the numerically solved spline, so they are exact.
    if (clamped == 0 || clamped == 1)
        return clamped;
    return timingCurve(easing).valueForProgress(clamped);
}

}  // namespace kelto
