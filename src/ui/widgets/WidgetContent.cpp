#include "ui/widgets/WidgetContent.h"

#include "ui/cards/ChatCard.h"
#include "ui/clipboard/ClipboardWidget.h"
#include "ui/widgets/AgentsWidget.h"
#include "ui/widgets/MusicWidget.h"
#include "ui/widgets/SessionsSizes.h"
#include "ui/widgets/WidgetServices.h"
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

QWidget* WidgetContent::make(NotchWidget kind, WidgetSize size, const WidgetServices& services, QWidget* parent) {
    // Each kind's own view takes its tile's place here as it arrives, given
    // the stores it draws from.
    switch (kind) {
    case NotchWidget::Agents:
        if (AgentsWidget::canDraw(services))
            return new AgentsWidget(size, services, parent);
        break;
    case NotchWidget::Music:
        if (services.spotify && services.animator && services.clock)
            return new MusicWidget(size, *services.spotify, services.artwork, *services.animator, *services.clock,
                                   parent);
        break;
    case NotchWidget::Timer:
        if (TimerWidget::canDraw(services))
            return new TimerWidget(size, services, parent);
        break;
    case NotchWidget::Calendar:
        if (CalendarSizes::canDraw(services))
            return new CalendarSizes(size, services, parent);
        break;
    case NotchWidget::Sessions:
        if (SessionsSizes::canDraw(services))
            return new SessionsSizes(size, services, parent);
        break;
    case NotchWidget::Chat:
        if (services.chat && services.chatOptions && services.projects && services.sessionMirror &&
            services.defaults && services.animator)
            return new ChatCard({*services.chat, *services.chatOptions, *services.projects, *services.sessionMirror,
                                 *services.defaults},
                                {.roster = services.roster,
                                 .status = services.status,
                                 .chrome = services.chrome,
                                 .icons = services.providerIcons,
                                 .showSettings = services.showSettings,
                                 .releaseKeyboard = services.releaseKeyboard,
                                 .makeMirrorPane = services.makeMirrorPane,
                                 .handoff = services.handoff},
                                *services.animator, parent);
        break;
    case NotchWidget::System:
        if (services.monitor && services.animator)
            return new SystemSizes(size, *services.monitor, *services.animator, parent);
        break;
    case NotchWidget::Notifications:
        if (NotificationsWidget::canDraw(services))
            return new NotificationsWidget(size, services, parent);
        break;
    case NotchWidget::Reminders:
        if (RemindersSizes::canDraw(services))
            return new RemindersSizes(size, services, parent);
        break;
    case NotchWidget::Notes:
        if (NotesWidget::canDraw(services))
            return NotesWidget::make(services, parent);
        break;
    case NotchWidget::Clipboard:
        if (services.clipboard && services.defaults && services.clock && services.animator)
            return new ClipboardWidget({.clipboard = *services.clipboard,
                                        .defaults = *services.defaults,
                                        .clock = *services.clock,
                                        .animator = *services.animator,
                                        .thumbnails = services.clipboardThumbnails,
                                        .icons = services.clipboardIcons,
                                        .chrome = services.chrome,
                                        .releaseKeyboard = services.releaseKeyboard,
                                        .openLink = services.handoff.openLink,
                                        .dragOut = services.dragOut,
                                        .developerReading = services.clipboardReading},
                                       parent);
        break;
    case NotchWidget::Controls:
        if (services.controls && services.animator)
            return new ControlsWidget(size, *services.controls, *services.animator, parent);
        break;
    case NotchWidget::HighAlert:
        if (services.highAlert && services.clock && services.animator)
            return new HighAlertWidget(size, *services.highAlert, *services.clock, *services.animator, parent);
        break;
    case NotchWidget::Battery:
        if (BatteryWidget::canDraw(services))
            return BatteryWidget::make(size, services, parent);
        break;
    case NotchWidget::Weather:
        if (WeatherWidget::canDraw(services))
            return new WeatherWidget(size, services, parent);
        break;
    case NotchWidget::Shelf:
        if (ShelfWidget::canDraw(services))
            return new ShelfWidget(size, services, parent);
        break;
    default:
        break;
    }
    return new WidgetTile(kind, size, parent);
}

}  // namespace kelto
