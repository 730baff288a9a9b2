/*
 * Draws the agents' usage bars by building a fresh AllowanceBars from the notch's providers, the
 * style and the chosen window each time one is needed. Size, tooltip and painting all go through
 * bars(), so no cached copy can fall behind the model.
 */
#include "ui/slots/AgentBarsSlot.h"

#include "model/chat/NotchModel.h"
#include "model/notchview/AgentSlotSelection.h"
#include "model/notchview/AgentSlotSizes.h"

#include <QPainter>


namespace kelto {

AgentBarsSlot::AgentBarsSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                             QWidget* parent)
    : AgentSlotView(notch, defaults, style, parent) {
    // Called here because a virtual call in the base constructor would not reach this override.
    follow();
}

AllowanceBars AgentBarsSlot::bars() const {
    const SlotStyle& look = style();
    return AllowanceBars{notch().providers(),
                         AgentSlotSizes::barWidth(look.open, look.large, look.hole, look.chin),
                         AgentSlotSelection::windowLabel(preference())};
}

QSize AgentBarsSlot::sizeHint() const {
    return wholeSize(bars().size());
}

void AgentBarsSlot::follow() {
    setToolTip(bars().toolTip());
    AgentSlotView::follow();
}

void AgentBarsSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    bars().paint(painter, rect());
}

}  // namespace kelto
