/*
 * Paints one frame of the blob's motion by setting opacity, scale and clip on the painter, drawing
 * background and content under them, and then restoring the painter.
 */
#include "ui/surfaces/BlobSurface.h"

#include "ui/kit/TileShape.h"
#include "ui/surfaces/PillSurface.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

void BlobSurface::paint(QPainter& painter, const QRectF& frame, QPointF anchor, qreal shown, const DesignValues& look,
                        const Content& content) {
    const qreal progress = std::clamp(shown, 0.0, 1.0);
    if (progress <= 0)
        return;
    const QPointF pivot(frame.left() + anchor.x() * frame.width(), frame.top() + anchor.y() * frame.height());
    // Halfway, at 0.5, the blob has three quarters of its size and half its opacity.
    const qreal scale = 0.5 + 0.5 * progress;
    painter.save();
    painter.setOpacity(painter.opacity() * progress);
    // Moving the pivot to the origin and back makes the scaling leave that point in place.
    painter.translate(pivot);
    painter.scale(scale, scale);
    painter.translate(-pivot);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set after the transform, so the capsule scales along with what it clips.
    painter.setClipPath(TileShape::capsule().path(frame), Qt::IntersectClip);
    PillSurface::paint(painter, frame, PillSurface::Part::All, look);
    // Calling an empty std::function would throw.
    if (content)
        content(painter, frame);
    painter.restore();
}

}  // namespace kelto
