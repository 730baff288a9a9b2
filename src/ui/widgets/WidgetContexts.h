#pragma once

#include "ui/cards/ChatCardContext.h"
#include "ui/clipboard/ClipboardViewServices.h"
#include "ui/widgets/MusicContext.h"
#include "ui/widgets/SessionsContext.h"
#include "ui/widgets/agents/AgentsContext.h"
#include "ui/widgets/batteries/BatteryContext.h"
#include "ui/widgets/calendar/CalendarContext.h"
#include "ui/widgets/controls/ControlsContext.h"
#include "ui/widgets/keepawake/HighAlertContext.h"
#include "ui/widgets/note/NotesContext.h"
#include "ui/widgets/notifications/NotificationsContext.h"
#include "ui/widgets/reminders/RemindersContext.h"
#include "ui/widgets/shelf/ShelfContext.h"
#include "ui/widgets/system/SystemContext.h"
#include "ui/widgets/timer/TimerContext.h"
#include "ui/widgets/weather/WeatherContext.h"

#include <optional>

namespace kelto {

// The context of every widget kind's view, each holding what that kind
// draws from. A kind left without one (a test that shows another kind) is
// drawn as its named tile.
struct WidgetContexts {
    std::optional<AgentsContext> agents = {};
    std::optional<MusicContext> music = {};
    std::optional<TimerContext> timer = {};
    std::optional<CalendarContext> calendar = {};
    std::optional<SessionsContext> sessions = {};
    std::optional<ChatCardContext> chat = {};
    std::optional<SystemContext> system = {};
    std::optional<NotificationsContext> notifications = {};
    std::optional<RemindersContext> reminders = {};
    std::optional<NotesContext> notes = {};
    std::optional<ClipboardViewServices> clipboard = {};
    std::optional<ControlsContext> controls = {};
    std::optional<HighAlertContext> highAlert = {};
    std::optional<BatteryContext> battery = {};
    std::optional<WeatherContext> weather = {};
    std::optional<ShelfContext> shelf = {};
};

}  // namespace kelto
