#pragma once

#include "model/pages/ArrangeItem.h"
#include "model/pages/ArrangeTarget.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace kelto {

// The one record of the page editor's drag: what is lifted, where the
// pointer is, where the item would land and where in the item it was
// grabbed. The arrange gesture writes it; the arranging views draw the
// lifted item and the drop hints from it, and the panel keeps the card open
// while an item is lifted. Points are in the panel window's content, from
// its top-left corner, y down. Setters notify only on change. Main thread.
class ArrangeDrag : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // What is lifted; none while nothing is dragged.
    const std::optional<ArrangeItem>& item() const { return m_item; }
    // The pointer during the drag.
    QPointF pointer() const { return m_pointer; }
    // Where the item would land; none when nowhere in particular.
    const std::optional<ArrangeTarget>& target() const { return m_target; }
    // The pointer's offset inside the lifted item's frame at pick-up. Not
    // announced: it changes only together with the item.
    QSizeF grab() const { return m_grab; }

    // Lifts `item`, grabbed at `point` inside `frame`. The item is set last,
    // so whoever follows it finds the new pointer and grab already there.
    void pickUp(const ArrangeItem& item, QPointF point, const QRectF& frame);
    // The pointer moved; announced only when it differs.
    void move(QPointF to);

    void setItem(const std::optional<ArrangeItem>& item);
    void setTarget(const std::optional<ArrangeTarget>& target);

Q_SIGNALS:
    void itemChanged();
    void pointerChanged();
    void targetChanged();

private:
    std::optional<ArrangeItem> m_item;
    QPointF m_pointer;
    std::optional<ArrangeTarget> m_target;
    QSizeF m_grab;
};

}  // namespace kelto
