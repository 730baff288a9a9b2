/*
 * Chooses the widget for a side place by asking three groups in turn: the agents' usage, the
 * readings with stores of their own, and the remaining kinds in make(). A null result from the
 * first two means either that the kind belongs elsewhere or that a source it needs is absent, and
 * the search simply goes on. What no group can draw ends as the empty view, so make() returns a
 * widget for any kind. The views receive references to the stores, which therefore have to outlive
 * them, and each view belongs to the parent passed in.
 */
#include "ui/slots/SlotContent.h"

#include "model/clipboard/NotchClipboard.h"
#include "model/shelf/NotchShelf.h"
#include "ui/slots/AgentBarsSlot.h"
#include "ui/slots/AgentResetSlot.h"
#include "ui/slots/AgentRingsSlot.h"
#include "ui/slots/BatterySlot.h"
#include "ui/slots/BookmarkSlot.h"
#include "ui/slots/ChatSlot.h"
#include "ui/slots/CpuSlot.h"
#include "ui/slots/InfoSlot.h"
#include "ui/slots/NextEventSlot.h"
#include "ui/slots/PrivacySlot.h"
#include "ui/slots/RemindersSlot.h"
#include "ui/slots/SessionsCount.h"
#include "ui/slots/SpotifySlot.h"
#include "ui/slots/WeatherSlot.h"
#include "ui/slots/CounterSlot.h"
#include "ui/slots/HighAlertMark.h"
#include "ui/slots/IdleSymbolSlot.h"
#include "ui/slots/PrimaryPercentSlot.h"
#include "ui/slots/PrimaryRingSlot.h"
#include "ui/slots/TimeSlot.h"
#include "ui/slots/TimerSlot.h"

#include <QWidget>

namespace kelto {

namespace {

// Nothing visible, in a 1 × 1 frame.
QWidget* nothing(QWidget* parent) {
    // A plain QWidget has no size hint of its own, so the fixed size is what keeps the frame at 1
    // × 1 whatever geometry the place sets. Clicks go through to the place beneath.
    auto* view = new QWidget(parent);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setFixedSize(1, 1);
    return view;
}

QWidget* shelfCount(NotchShelf& shelf, const SlotStyle& style, QWidget* parent) {
    // The lambda refers to the shelf itself, not to this function's parameter, so it stays valid
    // after the return for as long as the shelf lives. The count is read from the store on each
    // call and no copy is kept here.
    auto* view = new CounterSlot(QStringLiteral("tray.full.fill"), [&shelf] { return int(shelf.items().size()); },
                                 style, parent);
    // With the view as receiver, Qt drops the connection when the place deletes the view on a
    // change of kind.
    QObject::connect(&shelf, &NotchShelf::itemsChanged, view, &CounterSlot::countChanged);
    return view;
}

QWidget* clipboardCount(NotchClipboard& clipboard, const SlotStyle& style, QWidget* parent) {
    // Built like the shelf's counter: the count comes from the clipboard on demand, and the signal
    // only says that it may have changed.
    auto* view = new CounterSlot(QStringLiteral("doc.on.clipboard.fill"),
                                 [&clipboard] { return int(clipboard.entries().size()); }, style, parent);
    QObject::connect(&clipboard, &NotchClipboard::entriesChanged, view, &CounterSlot::countChanged);
    return view;
}

QWidget* agentView(NotchSlot kind, const SlotStyle& style, const SlotSources& sources, QWidget* parent) {
    // Checked before the kind, since every agent view takes both references. For kinds of other
    // groups the null result is the same as the one from the default case.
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
        // Only the reset reading needs the clock as well; without it this kind alone ends in the
        // empty view while the other agent views still work.
        return sources.clock ? new AgentResetSlot(model, defaults, *sources.clock, style, parent) : nullptr;
    default: return nullptr;
    }
}

// The agents' usage: every kind reads the providers and the chosen window,
// and its changes fade in.
QWidget* agentUsage(NotchSlot kind, const SlotStyle& style, const SlotSources& sources, QWidget* parent) {
    QWidget* view = agentView(kind, style, sources, parent);
    // qobject_cast turns null into null, so this also covers a kind that agentView() did not draw.
    // Without an animator the view is returned as it is, just without the fade.
    if (auto* agents = qobject_cast<AgentSlotView*>(view); agents && sources.animator)
        agents->fadeChangesWith(*sources.animator);
    return view;
}

// The readings whose views come with their stores.
QWidget* readingOfOthers(NotchSlot kind, const SlotStyle& style, const SlotSources& sources, QWidget* parent) {
    // Asked before the switch, so a kind that InfoSlot draws never reaches the cases below while
    // there are readings.
    if (sources.readings && InfoSlot::draws(kind))
        return new InfoSlot(*sources.readings, kind, style, parent);
    switch (kind) {
    case NotchSlot::Privacy:
        return sources.readings ? new PrivacySlot(*sources.readings, style, parent) : nullptr;
    case NotchSlot::Battery:
        return sources.power && sources.clock ? new BatterySlot(*sources.power, *sources.clock, style, parent)
                                              : nullptr;
    case NotchSlot::Cpu:
        return sources.monitor && sources.clock ? new CpuSlot(*sources.monitor, *sources.clock, style, parent)
                                                : nullptr;
    case NotchSlot::Weather:
        return sources.weather && sources.clock ? new WeatherSlot(*sources.weather, *sources.clock, style, parent)
                                                : nullptr;
    case NotchSlot::NextEvent:
        return sources.calendar && sources.clock
                 ? new NextEventSlot(*sources.calendar, *sources.clock, style, parent)
                 : nullptr;
    case NotchSlot::Reminders:
        return sources.reminders ? new RemindersSlot(*sources.reminders, style, parent) : nullptr;
    case NotchSlot::Sessions:
        return sources.sessions ? new SessionsCount(*sources.sessions, style, parent) : nullptr;
    case NotchSlot::Bookmark:
        // All three are dereferenced for the view, so one missing source is enough to leave the
        // bookmark out; openAddress is passed along without being a condition.
        if (sources.favicons && sources.defaults && sources.animator)
            return new BookmarkSlot(*sources.favicons, *sources.defaults, *sources.animator, sources.openAddress,
                                    style, parent);
        return nullptr;
    case NotchSlot::Spotify:
        if (sources.spotify)
            return new SpotifySlot(*sources.spotify, sources.artwork, style, parent);
        // Without a music source: the idle note.
        return new IdleSymbolSlot(QStringLiteral("music.note"), style, parent);
    default: return nullptr;
    }
}

}  // namespace

QWidget* SlotContent::make(NotchSlot kind, const SlotStyle& style, const SlotSources& sources, QWidget* parent) {
    // The order matters only where two groups could draw the same kind: the first widget wins.
    // Each group creates a widget only when it returns it, so a failed attempt leaves no stray
    // child in the parent.
    if (QWidget* usage = agentUsage(kind, style, sources, parent))
        return usage;
    if (QWidget* reading = readingOfOthers(kind, style, sources, parent))
        return reading;
    switch (kind) {
    case NotchSlot::HighAlert:
        if (sources.highAlert && sources.clock)
            return new HighAlertMark(*sources.highAlert, *sources.clock, style, parent);
        break;
    case NotchSlot::WorldClock:
    case NotchSlot::Countdown:
        // These two kinds require the settings, whereas the clock and the date below need only the
        // clock and pass the settings pointer on even when it is null.
        if (sources.clock && sources.defaults)
            return new TimeSlot(kind, *sources.clock, sources.defaults, style, parent);
        break;
    case NotchSlot::Clock:
    case NotchSlot::Date:
        if (sources.clock)
            return new TimeSlot(kind, *sources.clock, sources.defaults, style, parent);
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
    // Reached by unknown kinds and by each break above, where a source was absent. Callers can use
    // the result without a null check.
    return nothing(parent);
}

}  // namespace kelto
