#include "ui/slots/SlotContent.h"

#include "model/clipboard/NotchClipboard.h"
#include "model/shelf/NotchShelf.h"
#include "ui/slots/AgentBarsSlot.h"
#include "ui/slots/AgentResetSlot.h"
#include "ui/slots/AgentRingsSlot.h"
#include "ui/slots/ChatSlot.h"
#include "ui/slots/CounterSlot.h"
#include "ui/slots/HighAlertMark.h"
#include "ui/slots/PrimaryPercentSlot.h"
#include "ui/slots/PrimaryRingSlot.h"
#include "ui/slots/TimeSlot.h"
#include "ui/slots/TimerSlot.h"

#include <QWidget>

namespace kelto {

namespace {

// Nothing visible, in a 1 × 1 frame.
QWidget* nothing(QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setFixedSize(1, 1);
    return view;
}

QWidget* shelfCount(NotchShelf& shelf, const SlotStyle& style, QWidget* parent) {
    auto* view = new CounterSlot(QStringLiteral("tray.full.fill"), [&shelf] { return int(shelf.items().size()); },
                                 style, parent);
    QObject::connect(&shelf, &NotchShelf::itemsChanged, view, &CounterSlot::countChanged);
    return view;
}

QWidget* clipboardCount(NotchClipboard& clipboard, const SlotStyle& style, QWidget* parent) {
    auto* view = new CounterSlot(QStringLiteral("doc.on.clipboard.fill"),
                                 [&clipboard] { return int(clipboard.entries().size()); }, style, parent);
    QObject::connect(&clipboard, &NotchClipboard::entriesChanged, view, &CounterSlot::countChanged);
    return view;
}

// The agents' usage: every kind reads the providers and the chosen window.
QWidget* agentUsage(NotchSlot kind, const SlotStyle& style, const SlotSources& sources, QWidget* parent) {
    if (!sources.model || !sources.defaults)
        return nullptr;
    const NotchModel& model = *sources.model;
    const Defaults& defaults = *sources.defaults;
    switch (kind) {
    case NotchSlot::AgentBars: return new AgentBarsSlot(model, defaults, style, parent);
    case NotchSlot::AgentRings: return new AgentRingsSlot(model, defaults, style, parent);
    case NotchSlot::PrimaryPercent: return new PrimaryPercentSlot(model, defaults, style, parent);
    case NotchSlot::PrimaryRing: return new PrimaryRingSlot(model, defaults, style, parent);
    case NotchSlot::AgentReset:
        return sources.clock ? new AgentResetSlot(model, defaults, *sources.clock, style, parent) : nullptr;
    default: return nullptr;
    }
}

}  // namespace

QWidget* SlotContent::make(NotchSlot kind, const SlotStyle& style, const SlotSources& sources, QWidget* parent) {
    if (QWidget* usage = agentUsage(kind, style, sources, parent))
        return usage;
    switch (kind) {
    case NotchSlot::HighAlert:
        if (sources.highAlert && sources.clock)
            return new HighAlertMark(*sources.highAlert, *sources.clock, style, parent);
        break;
    case NotchSlot::Clock:
    case NotchSlot::Date:
        if (sources.clock)
            return new TimeSlot(kind, *sources.clock, style, parent);
        break;
    case NotchSlot::Timer:
        if (sources.timer && sources.clock)
            return new TimerSlot(*sources.timer, *sources.clock, style, parent);
        break;
    case NotchSlot::Shelf:
        if (sources.shelf)
            return shelfCount(*sources.shelf, style, parent);
        break;
    case NotchSlot::Clipboard:
        if (sources.clipboard)
            return clipboardCount(*sources.clipboard, style, parent);
        break;
    case NotchSlot::Chat:
        if (sources.model)
            return new ChatSlot(*sources.model, style, parent);
        break;
    default: break;
    }
    return nothing(parent);
}

}  // namespace kelto
