#pragma once

#include "ui/slots/AgentSlotView.h"
#include "ui/slots/AllowanceBars.h"

namespace kelto {

// The agents' usage bars beside the notch: every provider card goes to the
// bars, which keep those with a usage reading; each bar shows the chosen
// window's share. Their length follows the place: from the room beside the
// housing when open and large, short when open, the wing when closed.
class AgentBarsSlot : public AgentSlotView {
    Q_OBJECT

public:
    AgentBarsSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style, QWidget* parent = nullptr);

    // The bars as they are drawn now.
    AllowanceBars bars() const;

    QSize sizeHint() const override;

protected:
    void follow() override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelto
