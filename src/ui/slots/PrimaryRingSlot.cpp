/*
 * Keeps one MiniRing child in step with the primary agent's status. follow() creates, updates or
 * deletes it, and placeRing() centres it after each such change and each resize.
 */
#include "ui/slots/PrimaryRingSlot.h"

#include "model/notchview/AgentSlotSizes.h"
#include "ui/slots/MiniRing.h"


namespace kelto {

PrimaryRingSlot::PrimaryRingSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                                 QWidget* parent)
    : AgentSlotView(notch, defaults, style, parent) {
    // The base constructor cannot reach this class's override, so the first ring is made here.
    follow();
}

qreal PrimaryRingSlot::ringSide() const {
    const SlotStyle& look = style();
    return AgentSlotSizes::primaryRingSize(look.open, look.large, look.bandHeight);
}

QSize PrimaryRingSlot::sizeHint() const {
    if (!m_ring)
        return QSize(0, 0);
    return wholeSize(QSizeF(ringSide(), ringSide()));
}

void PrimaryRingSlot::follow() {
    const std::optional<ProviderStatus> primary = primaryStatus();
    if (!primary) {
        // Deleting the child also takes it off this widget; the pointer must be cleared, since
        // sizeHint() and placeRing() test it.
        delete m_ring;
        m_ring = nullptr;
    } else if (m_ring) {
        m_ring->setStatus(*primary);
        m_ring->setSide(ringSide());
    } else {
        m_ring = new MiniRing(*primary, ringSide(), this);
        // A child added to a parent already on screen stays hidden until shown explicitly.
        m_ring->show();
    }
    placeRing();
    AgentSlotView::follow();
}

void PrimaryRingSlot::resizeEvent(QResizeEvent*) {
    placeRing();
}

void PrimaryRingSlot::placeRing() {
    if (!m_ring)
        return;
    const qreal side = ringSide();
    const QRectF frame(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    // Rounds outward so the ring is not squeezed: a side of 15 centred in 40 by 24 starts at 12.5,
    // 4.5 and becomes a 16 by 16 rectangle at 12, 4.
    m_ring->setGeometry(frame.toAlignedRect());
}

}  // namespace kelto
