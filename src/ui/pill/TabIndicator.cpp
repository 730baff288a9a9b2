/*
 * Turns the strip's scroll offset into a rectangle blended between two neighbouring tab items, and
 * fills a capsule in a rectangle it is given. Both functions are free of state, so a caller can
 * work out the frame anew for each offset.
 */
#include "ui/pill/TabIndicator.h"

#include "model/notchview/StripPosition.h"
#include "ui/kit/Ink.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

namespace kelto::TabIndicator {

std::optional<QRectF> frame(qreal offset, qreal pageWidth, const QList<QRectF>& frames) {
    const std::optional<StripPosition> strip = StripPosition::at(offset, pageWidth, int(frames.size()));
    if (!strip || frames.size() < 2)
        return std::nullopt;
    const QRectF& lower = frames.at(strip->lower);
    const QRectF& upper = frames.at(strip->upper);
    const QRectF blended(strip->blend(lower.x(), upper.x()), strip->blend(lower.y(), upper.y()),
                         strip->blend(lower.width(), upper.width()), strip->blend(lower.height(), upper.height()));
    // Items not laid out have empty frames; between two of them the width is 0.
    if (blended.width() <= 0)
        return std::nullopt;
    return blended;
}

void paint(QPainter& painter, const QRectF& frame) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.26));
    painter.drawPath(TileShape::capsule().path(frame));
    painter.restore();
}

}  // namespace kelto::TabIndicator
