/*
 * Pure geometry without state: one function yields the drawing's scale, the other places the
 * trigger's rectangle in a box, reading span and depth as fractions of that box's sides.
 */
#include "model/settings/TriggerZoneDrawing.h"

#include <algorithm>

namespace kelto::TriggerZoneDrawing {

qreal scale(QSizeF resting) {
    if (resting.width() <= 1)
        return 1;
    // A width of 400 gives 320 / 400 = 0.8; a width of 200 gives 1.6, capped to 1.
    return std::min(widest / resting.width(), qreal(1));
}

QRectF zone(QSizeF box, NotchTrigger trigger, NotchPlacement placement, bool wholeNotch) {
    if (wholeNotch)
        return QRectF(QPointF(), box);
    const NotchEdge side = edge(placement);
    if (side == NotchEdge::Top || side == NotchEdge::Bottom) {
        const QSizeF size(trigger.span * box.width(), trigger.depth * box.height());
        const qreal y = side == NotchEdge::Top ? 0 : box.height() - size.height();
        return QRectF(QPointF(box.width() / 2 - size.width() / 2, y), size);
    }
    // Along the side edges span and depth swap axes: span 0.5 and depth 0.2 in a 100 by 40 box
    // give a 20 by 20 zone at y 10.
    const QSizeF size(trigger.depth * box.width(), trigger.span * box.height());
    const qreal x = side == NotchEdge::Leading ? 0 : box.width() - size.width();
    return QRectF(QPointF(x, box.height() / 2 - size.height() / 2), size);
}

}  // namespace kelto::TriggerZoneDrawing
