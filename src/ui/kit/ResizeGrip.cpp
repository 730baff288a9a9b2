/*
 * Draws a quarter arc in a fixed 22-point box and lets the painter's transform centre, grow and
 * mirror it. The on/off paint() passes 1 or 0 to the gradual one, so both share one drawing path.
 */
#include "ui/kit/ResizeGrip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kelto::ResizeGrip {

namespace {

constexpr qreal gripArcCentre = 4;
constexpr qreal gripArcRadius = 11;
constexpr qreal gripUnderWidth = 6;
constexpr qreal gripLineWidth = 3.5;

// From (15, 4) round to (4, 15), the short way, in the grip's own points.
QPainterPath arc() {
    QPainterPath path(QPointF(gripArcCentre + gripArcRadius, gripArcCentre));
    // Qt counts angles anticlockwise from three o'clock, so the sweep of -90 runs clockwise, from
    // the right of the circle down to its bottom.
    path.arcTo(QRectF(gripArcCentre - gripArcRadius, gripArcCentre - gripArcRadius, 2 * gripArcRadius,
                      2 * gripArcRadius),
               0, -90);
    return path;
}

}  // namespace

void paint(QPainter& painter, const QRectF& frame, bool active, bool mirrored) {
    paint(painter, frame, active ? 1.0 : 0.0, mirrored);
}

void paint(QPainter& painter, const QRectF& frame, qreal activeness, bool mirrored) {
    // Clamped, so that an animation running past its ends neither overgrows the grip nor pushes
    // the white out of range. Half way, the scale is 1.1 and the white's opacity 0.95.
    const qreal share = std::clamp<qreal>(activeness, 0, 1);
    const qreal scale = 1 + (activeScale - 1) * share;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(frame.center());
    // A negative x scale mirrors about the box's centre: at rest, the arc's end at (15, 4) lands
    // at (7, 4).
    painter.scale(mirrored ? -scale : scale, scale);
    painter.translate(-side / 2, -side / 2);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.001f));
    painter.drawEllipse(QRectF(0, 0, side, side));

    const QPainterPath path = arc();
    painter.setBrush(Qt::NoBrush);
    // The dark stroke comes first and shows 1.25 points on either side of the white one.
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.6f), gripUnderWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, float(0.9 + 0.1 * share)), gripLineWidth, Qt::SolidLine,
                        Qt::RoundCap));
    painter.drawPath(path);
    painter.restore();
}

}  // namespace kelto::ResizeGrip
