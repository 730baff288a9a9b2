/*
 * Turns a widget kind into the view that draws it. The kind picks a case, the case checks that its
 * context is present and hands the view the whole context or the parts it takes. A null result
 * from that step means the kind has no case or no context, and the caller's entry point then
 * builds the named tile instead. Nothing is remembered between calls, so each call makes a new
 * widget, with the given parent passed on to it.
 */
#include "ui/widgets/WidgetContent.h"

#include "ui/cards/ChatCard.h"
#include "ui/clipboard/ClipboardWidget.h"
#include "ui/widgets/AgentsWidget.h"
#include "ui/widgets/MusicWidget.h"
#include "ui/widgets/SessionsSizes.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/WidgetTile.h"
#include "ui/widgets/batteries/BatteryWidget.h"
#include "ui/widgets/calendar/CalendarSizes.h"
#include "ui/widgets/controls/ControlsWidget.h"
#include "ui/widgets/keepawake/HighAlertWidget.h"
#include "ui/widgets/note/NotesWidget.h"
#include "ui/widgets/notifications/NotificationsWidget.h"
#include "ui/widgets/reminders/RemindersSizes.h"
#include "ui/widgets/shelf/ShelfWidget.h"
#include "ui/widgets/system/SystemSizes.h"
#include "ui/widgets/timer/TimerWidget.h"
#include "ui/widgets/weather/WeatherWidget.h"

namespace kelto {

namespace {

QWidget* makeMusic(WidgetSize size, const MusicContext& music, QWidget* parent) {
    return new MusicWidget(size, music.spotify, &music.artwork, music.animator, music.clock, parent);
}

// The card takes no size, so the chat looks to its parent's layout alone for its dimensions.
QWidget* makeChat(const ChatCardContext& chat, QWidget* parent) {
    return new ChatCard(chat.stores, chat.links, chat.animator, parent);
}

// The view of a kind that has a context; none for one without.
QWidget* makeView(NotchWidget kind, WidgetSize size, const WidgetContexts& contexts, QWidget* parent) {
    // Each case tests its optional before dereferencing it, since reading an empty one is
    // undefined behaviour. A new case must keep that test and return null without a context, or
    // the tile is never reached.
    switch (kind) {
    case NotchWidget::Agents:
        return contexts.agents ? new AgentsWidget(size, *contexts.agents, parent) : nullptr;
    case NotchWidget::Music: return contexts.music ? makeMusic(size, *contexts.music, parent) : nullptr;
    case NotchWidget::Timer: return contexts.timer ? new TimerWidget(size, *contexts.timer, parent) : nullptr;
    case NotchWidget::Calendar:
        return contexts.calendar ? new CalendarSizes(size, *contexts.calendar, parent) : nullptr;
    case NotchWidget::Sessions:
        // Built for large and small sizes alike; the full list of the large ones sits inside this
        // view.
        return contexts.sessions ? new SessionsSizes(size, *contexts.sessions, parent) : nullptr;
    case NotchWidget::Chat: return contexts.chat ? makeChat(*contexts.chat, parent) : nullptr;
    case NotchWidget::System:
        // This view takes the monitor and the animator one by one rather than the context as a
        // whole, as do the controls and keep-awake views below.
        return contexts.system ? new SystemSizes(size, contexts.system->monitor, contexts.system->animator, parent)
                               : nullptr;
    case NotchWidget::Notifications:
        return contexts.notifications ? new NotificationsWidget(size, *contexts.notifications, parent) : nullptr;
    case NotchWidget::Reminders:
        return contexts.reminders ? new RemindersSizes(size, *contexts.reminders, parent) : nullptr;
    // Notes and the clipboard are built without the size, so a change of size alone makes no
    // difference to what is constructed here.
    case NotchWidget::Notes: return contexts.notes ? new NotesWidget(*contexts.notes, parent) : nullptr;
    case NotchWidget::Clipboard: return contexts.clipboard ? new ClipboardWidget(*contexts.clipboard, parent) : nullptr;
    case NotchWidget::Controls:
        return contexts.controls
                   ? new ControlsWidget(size, contexts.controls->controls, contexts.controls->animator, parent)
                   : nullptr;
    case NotchWidget::HighAlert:
        return contexts.highAlert ? new HighAlertWidget(size, contexts.highAlert->highAlert, contexts.highAlert->clock,
                                                        contexts.highAlert->animator, parent)
                                  : nullptr;
    case NotchWidget::Battery:
        return contexts.battery ? BatteryWidget::make(size, *contexts.battery, parent) : nullptr;
    case NotchWidget::Weather: return contexts.weather ? new WeatherWidget(size, *contexts.weather, parent) : nullptr;
    case NotchWidget::Shelf: return contexts.shelf ? new ShelfWidget(size, *contexts.shelf, parent) : nullptr;
    // A kind without a case ends up as a tile. Because of this default the compiler does not warn
    // when a new kind is added and its case is forgotten.
    default: return nullptr;
    }
}

}  // namespace

// Tries the real view first and falls back to the tile, so callers need no null check. For
// example, Weather with an empty weather context gives a tile that is told the kind and size.
QWidget* WidgetContent::make(NotchWidget kind, WidgetSize size, const WidgetContexts& contexts, QWidget* parent) {
    if (QWidget* view = makeView(kind, size, contexts, parent))
        return view;
    return new WidgetTile(kind, size, parent);
}

}  // namespace kelto
