/*
 * Draws a picture of the dragged place while the place itself is set away. followItem() starts and
 * ends the lift as the drag's item changes; after a drop m_return runs from 0 to 1 and land()
 * gives the place back. Frames are computed anew for each paint, so the glide still meets its spot
 * if the band is laid out again meanwhile.
 */
#include "ui/slots/SlotLift.h"

#include "model/pages/ArrangeDrag.h"
#include "ui/slots/ArrangeableSlot.h"

#include <QPainter>

#include <utility>

namespace kelto {

namespace {

QRectF between(const QRectF& from, const QRectF& to, qreal progress) {
    const QPointF topLeft = from.topLeft() + (to.topLeft() - from.topLeft()) * progress;
    return {topLeft, from.size()};
}

}  // namespace

SlotLift::SlotLift(ArrangeDrag& drag, Animator& animator, SlotAt slotAt, QWidget* band)
    : QWidget(band), m_drag(drag), m_slotAt(std::move(slotAt)), m_return(animator, 1) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    connect(&drag, &ArrangeDrag::itemChanged, this, &SlotLift::followItem);
    connect(&drag, &ArrangeDrag::pointerChanged, this, [this] {
        if (m_lifted)
            update();
    });
    connect(&m_return, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    connect(&m_return, &MotionValue::settled, this, &SlotLift::land);
}

// Picked up, the place jumps to the pointer; put down, it glides home from
// where it was last drawn, showing what its spot holds now.
void SlotLift::followItem() {
    const std::optional<ArrangeItem>& item = m_drag.item();
    const bool slotLifted = item && item->kind() == ArrangeItem::Kind::Slot;
    if (slotLifted) {
        // Another place may still be gliding home; it has to land first, or it would stay away
        // once m_slot points elsewhere.
        if (m_slot && m_slot->place() != item->place())
            land();
        m_slot = m_slotAt(item->place());
        if (!m_slot)
            return;
        m_lifted = true;
        // Taken before setAway(true), while the place still shows itself.
        m_picture = m_slot->picture();
        m_return.setValue(0);
        m_slot->setAway(true);
        raise();
        update();
        return;
    }
    // Changes that concern other items end here and leave a running glide alone.
    if (!m_lifted)
        return;
    m_lifted = false;
    // The QPointer is null if the place was deleted during the drag; atPointer() below would
    // dereference it.
    if (!m_slot) {
        land();
        return;
    }
    m_droppedAt = atPointer();
    m_picture = m_slot->picture();
    m_return.animateTo(1, Motion::easeOut(0.15));
    // If no motion started, the place is given back here rather than waiting for the settled
    // signal.
    if (!m_return.isMoving())
        land();
}

void SlotLift::land() {
    if (m_slot)
        m_slot->setAway(false);
    m_slot = nullptr;
    m_picture = QPixmap();
    m_return.setValue(1);
    update();
}

QRectF SlotLift::home() const {
    if (!m_slot)
        return {};
    // The place is not a child of this widget, so its coordinates go through the window they
    // share.
    const QRectF plate = m_slot->plateFrame();
    return {mapFrom(window(), m_slot->mapTo(window(), plate.topLeft())), plate.size()};
}

// The place's frame lands at the pointer less where it was grabbed; the
// plate reaches a little past it.
QRectF SlotLift::atPointer() const {
    const QRectF plate = home();
    const QPointF grab(m_drag.grab().width(), m_drag.grab().height());
    // With the pointer at (200, 20) and a grab of (10, 5) the place's corner is (190, 15); a plate
    // reaching 4 past it starts at (186, 11).
    const QPointF placeCorner = mapFrom(window(), m_drag.pointer()) - grab;
    const QPointF plateOffset = m_slot->plateFrame().topLeft() - m_slot->placeFrame().topLeft();
    return {placeCorner + plateOffset, plate.size()};
}

QRectF SlotLift::drawnFrame() const {
    if (!m_slot)
        return {};
    if (m_lifted)
        return atPointer();
    return between(m_droppedAt, home(), m_return.value());
}

void SlotLift::paintEvent(QPaintEvent*) {
    if (!m_slot || m_picture.isNull())
        return;
    QPainter painter(this);
    const qreal progress = m_lifted ? 0 : m_return.value();
    // Halfway home the scale is midway between liftedScale and 1, and the strength is 0.5.
    const qreal scale = LiftLook::liftedScale + (1 - LiftLook::liftedScale) * progress;
    m_look.paint(painter, drawnFrame(), m_picture, {.scale = scale, .strength = 1 - progress});
}

}  // namespace kelto
