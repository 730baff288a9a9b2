/*
 * Stores each changed value before emitting its signal, so a directly connected slot reads the new
 * state.
 */
#include "model/pages/ArrangeDrag.h"

namespace kelto {

void ArrangeDrag::pickUp(const ArrangeItem& item, QPointF point, const QRectF& frame) {
    // Grabbing at (110, 60) in a frame whose corner is (100, 40) gives (10, 20).
    m_grab = QSizeF(point.x() - frame.left(), point.y() - frame.top());
    move(point);
    // Drops a target left from before.
    setTarget(std::nullopt);
    setItem(item);
}

void ArrangeDrag::move(QPointF to) {
    if (m_pointer == to)
        return;
    m_pointer = to;
    Q_EMIT pointerChanged();
}

void ArrangeDrag::setItem(const std::optional<ArrangeItem>& item) {
    if (m_item == item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
}

void ArrangeDrag::setTarget(const std::optional<ArrangeTarget>& target) {
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
}

}  // namespace kelto
