/*
 * Builds the notch's outline for any edge from a single drawing. forState() picks the radii;
 * path() draws a floating island directly, and otherwise has attached() draw a top-edge outline at
 * the origin, which ontoEdge() then flips or turns onto the real edge.
 */
#include "model/notchview/NotchShape.h"

#include "model/panel/NotchMetrics.h"

#include <QTransform>

#include <algorithm>

namespace kelto {

namespace {

// Carries the top-edge outline of a rectangle as wide along the edge as
// `rect` is along `edge` onto that edge of `rect`.
QTransform ontoEdge(NotchEdge edge, const QRectF& rect) {
    QTransform placed;
    switch (edge) {
    case NotchEdge::Top:
        break;
    case NotchEdge::Bottom:
        // Mirrors vertically, so y = 0, the flared side, lands on the rectangle's bottom.
        placed = QTransform(1, 0, 0, -1, 0, rect.height());
        break;
    case NotchEdge::Leading:
        // Swaps x and y, so the flared side lands on x = 0.
        placed = QTransform(0, 1, 1, 0, 0, 0);
        break;
    case NotchEdge::Trailing:
        // Maps (x, y) to (width - y, x), so the flared side lands on the right.
        placed = QTransform(0, 1, -1, 0, rect.width(), 0);
        break;
    }
    // Qt applies the left factor first, so the move to the rectangle's origin must come last.
    return placed * QTransform::fromTranslate(rect.x(), rect.y());
}

}  // namespace

NotchShape NotchShape::forState(bool open, const NotchMetrics& metrics, NotchEdge edge) {
    NotchShape shape;
    shape.edge = edge;
    shape.floating = metrics.floating;
    if (metrics.floating) {
        // Half the height makes the closed island a capsule: a height of 32 gives radius 16.
        shape.topRadius = shape.bottomRadius = open ? 22 : metrics.height * 0.5;
    } else {
        shape.topRadius = open ? 12 : 6;
        shape.bottomRadius = open ? 22 : 14;
    }
    return shape;
}

QPainterPath NotchShape::path(const QRectF& rect) const {
    QPainterPath outline;
    if (floating) {
        const qreal radius =
            std::min({std::max(topRadius, bottomRadius), rect.width() / 2, rect.height() / 2});
        outline.addRoundedRect(rect, radius, radius);
        return outline;
    }
    const bool vertical = isVertical(edge);
    const qreal along = vertical ? rect.height() : rect.width();
    const qreal across = vertical ? rect.width() : rect.height();
    return ontoEdge(edge, rect).map(attached(QRectF(0, 0, along, across)));
}

QPainterPath NotchShape::attached(const QRectF& rect) const {
    const qreal width = rect.width();
    const qreal height = rect.height();
    // The flares are limited first and the lower corners get what remains, so the curves never
    // overlap. At 200 by 16 with radii 6 and 14, t stays 6 and b shrinks to 16 - 6 = 10.
    const qreal t = std::max<qreal>(0, std::min({topRadius, width / 2, height}));
    const qreal b = std::max<qreal>(0, std::min({bottomRadius, height - t, (width - 2 * t) / 2}));
    const qreal left = rect.left();
    const qreal right = rect.right();
    const qreal top = rect.top();
    const qreal bottom = rect.bottom();
    QPainterPath outline(QPointF(left, top));
    outline.quadTo(QPointF(left + t, top), QPointF(left + t, top + t));
    outline.lineTo(left + t, bottom - b);
    outline.quadTo(QPointF(left + t, bottom), QPointF(left + t + b, bottom));
    outline.lineTo(right - t - b, bottom);
    outline.quadTo(QPointF(right - t, bottom), QPointF(right - t, bottom - b));
    outline.lineTo(right - t, top + t);
    outline.quadTo(QPointF(right - t, top), QPointF(right, top));
    outline.closeSubpath();
    return outline;
}

}  // namespace kelto
