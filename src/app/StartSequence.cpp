#include "app/StartSequence.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/DeveloperSwitches.h"
#include "app/ProviderBoardModel.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ShelfSettings.h"
#include "core/settings/SlotSettings.h"
#include "model/alerts/NotificationMirror.h"
#include "model/batteries/AccessoryBatteryMonitor.h"
#include "model/batteries/BatteryStore.h"
#include "model/batteries/DeviceBatteryBridge.h"
#include "model/controls/AudioOutputWatcher.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/SystemEventWatcher.h"
#include "model/pages/InputLanguage.h"
#include "model/pages/NotchPages.h"
#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/OpenComplicationLayout.h"
#include "model/panel/NotchChrome.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionMirror.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "model/shelf/NotchShelf.h"
#include "model/shell/Prefs.h"
#include "model/tasks/AgentTaskTracker.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchReminders.h"

#include <QPointer>
#include <QTimer>

#include <set>

namespace kelto {

StartSequence::StartSequence(AppServices& services, QObject* parent) : QObject(parent), m_services(services) {}

void StartSequence::start() {
    if (m_started)
        return;
    m_started = true;
    m_services.providerBoard().begin();
    Defaults& defaults = m_services.defaults();
    OpenComplicationLayout::migrate(defaults);
    Prefs::migrateCopiedImagesOffShelf(defaults);
    startTaskTracker();
    m_services.shelf().watchCopiedImages(ShelfSettings::copiedImages.value(defaults));
    m_services.model().linkNotchModel();
    showNotchPanel();
    // The window system is asked to show the panel when the event loop first
    // turns; what the panel's first frame does not draw starts right after,
    // the sound server's client and its libraries among it.
    QTimer::singleShot(0, this, [this] { startBehindPanel(); });
}

void StartSequence::showNotchPanel() {
    if (m_makePanelWindow)
        m_services.notchPanel().show(m_makePanelWindow);
}

void StartSequence::startBehindPanel() {
    Defaults& defaults = m_services.defaults();
    m_services.mediaKeys().follow(defaults);
    startSystemWatches();
    m_services.model().bindHotKey();
    SessionWatchPolicy::update(defaults, m_services.sessions());
    SessionWatchPolicy::follow(defaults, m_services.sessions(), this);
    m_services.providerBoard().startReadings(m_services.notchPanel().chrome().cardOpen());
    warmSideSlotReadings();
    DeveloperSwitches::start(m_services);
}

// A task opened from its notification is shown in the pinned card, on the
// page that holds the chat, or in the settings when no page does.
void StartSequence::startTaskTracker() {
    QPointer<AppModel> model(&m_services.model());
    NotchPanelController& panel = m_services.notchPanel();
    AgentTaskTracker::Presenter presenter;
    NotchPages& pages = m_services.pages();
    presenter.pages = [&pages] { return pages.pages(); };
    presenter.pinCard = [&panel] { panel.setPinned(true, true); };
    presenter.jumpToPage = [&panel](int page) {
        panel.chrome().section().request(NotchSectionRequest::jump(page));
    };
    presenter.showSettings = [model](SettingsPage page) {
        if (model)
            model->requestSettings(page);
    };
    // Opening a project from the sessions' views brings the same card forward.
    m_services.sessionMirror().setPresenter(presenter);
    AgentTaskTracker& tracker = m_services.taskTracker();
    tracker.setPresenter(std::move(presenter));
    tracker.start();
}

// Each watch follows its setting; a session without the service behind it
// has the watch report itself unavailable.
void StartSequence::startSystemWatches() {
    m_services.notificationMirror().apply();
    if (NotchSettings::audioOutputHUD.value(m_services.defaults()))
        m_services.audioOutputWatcher().start();
    m_services.systemEvents().apply();
    // The phone is paired in the phone-link service itself, so the link
    // follows it from the start.
    m_services.companionBatteries().link().startPairing();
    m_services.batteries().watch(m_services.pages(), &m_services.companionBatteries(),
                                 &m_services.accessoryBatteries());
}

// The side places that show the keyboard language, the next event or the
// reminders read them a second after start, so that the first look at them
// finds them filled without holding up the start itself.
void StartSequence::warmSideSlotReadings() {
    std::set<NotchSlot> shown;
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        const std::optional<QString> raw = SlotSettings::kind.value(m_services.defaults(), toRaw(place));
        if (const std::optional<NotchSlot> slot = raw ? fromRaw<NotchSlot>(*raw) : std::nullopt)
            shown.insert(*slot);
    }
    if (!shown.contains(NotchSlot::InputSource) && !shown.contains(NotchSlot::NextEvent) &&
        !shown.contains(NotchSlot::Reminders))
        return;
    AppServices& services = m_services;
    QTimer::singleShot(1000, this, [shown, &services] {
        // The first reading learns the languages of the installed layouts.
        if (shown.contains(NotchSlot::InputSource))
            InputLanguage::shown(*services.platform().keyboardLayout);
        if (shown.contains(NotchSlot::NextEvent))
            services.calendar().reload();
        if (shown.contains(NotchSlot::Reminders))
            services.reminders().reload();
    });
}

}  // namespace kelto
