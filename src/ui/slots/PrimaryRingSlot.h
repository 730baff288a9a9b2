#pragma once

#include "ui/slots/AgentSlotView.h"

namespace kelto {

class MiniRing;

// The primary agent's usage ring beside the notch; empty while no agent
// has a reading to show.
class PrimaryRingSlot : public AgentSlotView {
    Q_OBJECT

public:
    PrimaryRingSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                    QWidget* parent = nullptr);

    // The ring, or null while there is no primary card.
    MiniRing* ring() const { return m_ring; }
    qreal ringSide() const;

    QSize sizeHint() const override;

protected:
    void follow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRing();

    MiniRing* m_ring = nullptr;
};

}  // namespace kelto
