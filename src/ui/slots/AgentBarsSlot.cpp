#include "ui/slots/AgentBarsSlot.h"

#include "model/chat/NotchModel.h"
#include "model/notchview/AgentSlotSelection.h"
#include "model/notchview/AgentSlotSizes.h"

#include <QPainter>


namespace kelto {

AgentBarsSlot::AgentBarsSlot(const NotchModel& notch, const Defaults& defaults, const SlotStyle& style,
                             QWidget* parent)
    : AgentSlotView(notch, defaults, style, parent) {
    refresh();
}

AllowanceBars AgentBarsSlot::bars() const {
    const SlotStyle& style = slotStyle();
    return AllowanceBars{notch().providers(),
                         AgentSlotSizes::barWidth(style.open, style.large, style.hole, style.chin),
                         AgentSlotSelection::windowLabel(preference())};
}

QSize AgentBarsSlot::sizeHint() const {
    return wholeSize(bars().size());
}

void AgentBarsSlot::refresh() {
    setToolTip(bars().toolTip());
    AgentSlotView::refresh();
}

void AgentBarsSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    bars().paint(painter, rect());
}

}  // namespace kelto
