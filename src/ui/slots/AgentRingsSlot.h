#pragma once

#include "ui/slots/AgentSlotView.h"

#include <QList>

namespace kelto {

class MiniRing;

// Up to four agents' usage rings beside the notch, in one line for one or
// two agents (a column beside a notch on a side edge) and two rows of two
// for more; one ring per provider that can have a usage reading.
class AgentRingsSlot : public AgentSlotView {
    Q_OBJECT

public:
    AgentRingsSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                   QWidget* parent = nullptr);

    const QList<MiniRing*>& rings() const { return m_rings; }
    qreal ringSide() const;

    QSize sizeHint() const override;

protected:
    void follow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRings();

    QList<MiniRing*> m_rings;
};

}  // namespace kelto
