/*
 * Turns an edge into the start and end of a line through the rectangle's middle, so callers write
 * their stops once, with 0 at the notch, for all four edges.
 */
#include "ui/surfaces/EdgeGradient.h"

namespace kelto {

QLinearGradient edgeGradient(NotchEdge edge, const QRectF& rect, const QGradientStops& stops) {
    const QPointF centre = rect.center();
    QLinearGradient gradient;
    switch (edge) {
    case NotchEdge::Top: gradient = QLinearGradient(centre.x(), rect.top(), centre.x(), rect.bottom()); break;
    case NotchEdge::Bottom: gradient = QLinearGradient(centre.x(), rect.bottom(), centre.x(), rect.top()); break;
    case NotchEdge::Leading: gradient = QLinearGradient(rect.left(), centre.y(), rect.right(), centre.y()); break;
    case NotchEdge::Trailing: gradient = QLinearGradient(rect.right(), centre.y(), rect.left(), centre.y()); break;
    }
    // Set after the switch, because each case replaces the whole gradient.
    gradient.setStops(stops);
    return gradient;
}

}  // namespace kelto
