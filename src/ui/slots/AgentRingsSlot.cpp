/*
 * Keeps one MiniRing child per status that restingRings() returns and lays them out as a centred
 * cluster. follow() brings the number, contents and side of the rings in line with the model and
 * then places them; a resize only places them again. The size hint and the placement use the same
 * cluster calculation, so the room asked for matches the drawing.
 */
#include "ui/slots/AgentRingsSlot.h"

#include "model/chat/NotchModel.h"
#include "model/notchview/AgentSlotSelection.h"
#include "model/notchview/AgentSlotSizes.h"
#include "model/panel/NotchEdge.h"
#include "ui/slots/MiniRing.h"


namespace kelto {

namespace {

AgentSlotSizes::RingCluster clusterOf(int count, qreal side, NotchEdge edge) {
    return AgentSlotSizes::ringCluster(count, side, isVertical(edge));
}

}  // namespace

AgentRingsSlot::AgentRingsSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                               QWidget* parent)
    : AgentSlotView(notch, defaults, style, parent) {
    follow();
}

qreal AgentRingsSlot::ringSide() const {
    const SlotStyle& look = style();
    return AgentSlotSizes::clusterRingSize(look.open, look.bandHeight, look.chin);
}

QSize AgentRingsSlot::sizeHint() const {
    return wholeSize(clusterOf(int(m_rings.size()), ringSide(), notch().edge()).size);
}

void AgentRingsSlot::follow() {
    const QList<ProviderStatus> statuses = AgentSlotSelection::restingRings(notch().providers());
    // Rings keep their place by position; the cards fill them in order.
    while (m_rings.size() > statuses.size())
        delete m_rings.takeLast();
    for (qsizetype i = 0; i < statuses.size(); ++i) {
        if (i < m_rings.size()) {
            m_rings[i]->setStatus(statuses[i]);
            continue;
        }
        auto* ring = new MiniRing(statuses[i], ringSide(), this);
        // Qt leaves a child that is created under an already visible parent hidden, so it needs
        // its own show().
        ring->show();
        m_rings << ring;
    }
    // The side can change with the style while the list stays the same, so rings that were kept
    // need it too.
    for (MiniRing* ring : m_rings)
        ring->setSide(ringSide());
    placeRings();
    AgentSlotView::follow();
}

void AgentRingsSlot::resizeEvent(QResizeEvent*) {
    placeRings();
}

void AgentRingsSlot::placeRings() {
    const AgentSlotSizes::RingCluster cluster = clusterOf(int(m_rings.size()), ringSide(), notch().edge());
    // Centre minus half the cluster: a 20 × 20 cluster in a 30 × 30 widget starts at (5, 5).
    const QPointF origin = QRectF(rect()).center() - QPointF(cluster.size.width() / 2, cluster.size.height() / 2);
    for (qsizetype i = 0; i < m_rings.size(); ++i) {
        const QRectF frame = cluster.frames[i].translated(origin);
        // Whole pixels, grown to hold the ring's line.
        m_rings[i]->setGeometry(frame.toAlignedRect());
    }
}

}  // namespace kelto
