/*
 * Builds a shape's outline as a painter path, empty when the inset leaves no area.
 */
#include "ui/kit/TileShape.h"

#include <algorithm>

namespace kelto {

QPainterPath TileShape::path(const QRectF& frame, qreal inset) const {
    const QRectF rect = frame.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const qreal half = std::min(rect.width(), rect.height()) / 2;
    // Capped at half the shorter side: radius 12 with inset 0.5 in a 40 by 20 frame gives 9.5, not
    // 11.5.
    const qreal radius = m_capsule ? half : std::clamp(m_radius - inset, 0.0, half);
    if (radius <= 0)
        path.addRect(rect);
    else
        path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace kelto
