/*
 * Builds the program's stores, readers and controllers in one long constructor and hands them the
 * collaborators they share. The order of the steps is the order of need: clock, settings and
 * worker pools come first, then defaults and migrations, then the objects that use them, and at
 * the end the panel, the program model and the start sequence, which receive these services as a
 * whole. Links that cannot be made through a constructor argument are added afterwards as signal
 * connections or small functions. On the way out, running tools are stopped and the three pools
 * emptied before the members are destroyed.
 */
#include "app/AppServices.h"

#include "app/AppModel.h"
#include "app/FrontApplicationWiring.h"
#include "app/NotchPanelWiring.h"
#include "app/ProviderBoardModel.h"
#include "app/ShelfFixture.h"
#include "app/StartSequence.h"
#include "core/AppPaths.h"
#include "core/ChildProcess.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "core/SessionFileIndex.h"
#include "model/alerts/AlertCenter.h"
#include "model/archives/ArchiveMemos.h"
#include "model/alerts/AlertScheduler.h"
#include "model/alerts/NotificationMirror.h"
#include "model/batteries/AccessoryBatteryMonitor.h"
#include "model/batteries/BatteryStore.h"
#include "model/batteries/DeviceBatteryBridge.h"
#include "model/cards/ArtworkStore.h"
#include "model/cards/SpotifyNow.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/chat/ChatTurns.h"
#include "model/chat/NotchChat.h"
#include "model/chat/NotchModel.h"
#include "model/clipboard/ClipboardAppIcons.h"
#include "model/clipboard/ClipboardThumbnails.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/controls/AudioOutputWatcher.h"
#include "model/controls/HighAlert.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/SystemControls.h"
#include "model/controls/SystemLevels.h"
#include "model/controls/SystemEventWatcher.h"
#include "model/notchview/AgentWindowChoice.h"
#include "model/notchview/NotchDesign.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/panel/DragOut.h"
#include "model/pages/NotchPages.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/PageEditing.h"
#include "model/pages/WidgetOffers.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPlacementSettings.h"
#include "model/providers/AccountScope.h"
#include "model/providers/AgentAccountChecker.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderRegistry.h"
#include "model/sessions/AgentProcessScanner.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionMirror.h"
#include "model/shell/HapticFeedback.h"
#include "model/shell/Prefs.h"
#include "model/shelf/NotchShelf.h"
#include "model/shelf/ShelfActionRunner.h"
#include "model/slots/SlotReadings.h"
#include "model/tasks/AgentTaskTracker.h"
#include "model/tasks/TaskScopes.h"
#include "model/timer/FocusTimer.h"
#include "model/usage/ClaudeUsageAPI.h"
#include "model/usage/ClaudeUsageLog.h"
#include "model/usage/GrokBotScreen.h"
#include "model/usage/GrokMenuSpacing.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/usage/UsageSources.h"
#include "model/weather/WeatherStore.h"
#include "model/widgetdata/FaviconStore.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchProjects.h"
#include "model/widgetdata/NotchNote.h"
#include "model/widgetdata/NotchReminders.h"
#include "model/widgetdata/SystemMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThread>

namespace kelto {

// A clock given in the options is used but not owned, so it must outlive these services; without
// one, a SystemClock is made and owned here. Members are initialised in the order of their
// declaration, so m_systemClock has to be declared before m_clock, which reads it. Usage reads and
// chat turns have pools of their own, sized 2 and 8, so that slow ones do not hold up the general
// pool, which is sized by the processor. A QCoreApplication must already exist, because the flush
// on quit connects to it.
AppServices::AppServices(std::unique_ptr<Defaults> defaults, PlatformServices platform, const Options& options)
    : m_options(options),
      m_systemClock(options.clock ? nullptr : std::make_unique<SystemClock>()),
      m_clock(options.clock ? options.clock : m_systemClock.get()),
      m_defaults(std::move(defaults)),
      m_claudeUsageLog(std::make_unique<ClaudeUsageLog>()),
      m_generalPool(std::make_unique<WorkPool>(QStringLiteral("kelto.general"), QThread::idealThreadCount())),
      m_usagePool(std::make_unique<WorkPool>(QStringLiteral("kelto.usage"), 2)),
      m_turnPool(std::make_unique<WorkPool>(QStringLiteral("kelto.turns"), 8)),
      m_platform(std::move(platform)) {
    // Many platform services are dereferenced below without a test of their own, so the set must
    // be complete on entry. Q_ASSERT checks this only in builds that keep assertions.
    Q_ASSERT(m_platform.complete());
    // What is set while the program quits reaches the file before anything
    // that follows the quit (a relaunch) reads it.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_defaults.get(), &Defaults::flush);
    // Every reader below sees the registered defaults and no retired value.
    Prefs::registerDefaults(*m_defaults);
    // Both migrations come after the defaults are registered and before the stores below are
    // built; run later, a store could already have loaded the settings as they were before.
    migrateNotchDesign(*m_defaults);
    migrateAutomaticSlotPlaces(*m_defaults);
    // The user-defined providers' documents are read before any store reads
    // a provider kind: a stored roster that names one would drop it as
    // unknown, and its next save would lose it.
    ProviderRegistry::reload();

    // The arguments `defaults` and `platform` were moved from in the initialiser list and must not
    // be used any more. These short names refer to the members, which stay in place, so objects
    // below may keep references to them.
    Defaults& settings = *m_defaults;
    Clock& clock = *m_clock;
    PlatformServices& p = m_platform;
    m_frames = std::make_unique<FrameClock>(clock);
    m_haptics = std::make_unique<HapticFeedback>(settings, *p.haptics);
    m_providerIcons = std::make_unique<ProviderIcons>(*p.appDirectory);
    m_arrangeDrag = std::make_unique<ArrangeDrag>();
    m_arrangeTargets = std::make_unique<ArrangeTargets>();
    m_dragOut = std::make_unique<DragOut>();
    // One index serves the usage sources, the session mirror, the process scanner and the task
    // tracker, so they share the same roots under the home folder.
    m_sessionFiles = std::make_unique<SessionFileIndex>(SessionFileIndex::agentRoots(QDir::homePath()));
    // Shared by the session mirror and the task tracker; its claudeRoot also goes to the agent
    // sessions and the projects.
    m_archiveMemos = std::make_unique<ArchiveMemos>();
    m_displays = std::make_unique<NotchDisplays>(*p.displayList);
    m_alertScheduler = std::make_unique<AlertScheduler>(clock);
    m_alerts = std::make_unique<AlertCenter>(*m_alertScheduler, *m_haptics);
    m_widgetOffers = std::make_unique<WidgetOffers>();
    m_pageEditing = std::make_unique<PageEditing>(*m_widgetOffers);
    m_pages = std::make_unique<NotchPages>(settings, *m_pageEditing, *m_widgetOffers, options.pagesOverride);
    // Pages and editing need each other. The pages take the editing object in their constructor,
    // so the editing object can be given its pages only now.
    m_pageEditing->attach(*m_pages, settings);
    // The timer's function keeps a bare pointer, so the alert centre must exist for as long as the
    // focus timer can post an alert.
    AlertCenter* alerts = m_alerts.get();
    m_focusTimer = std::make_unique<FocusTimer>(settings, clock, *m_haptics, *p.alarmSound, *p.sleepWatch,
                                                [alerts](const NotchAlert& alert) { alerts->post(alert); });
    m_companionBatteries = std::make_unique<DeviceBatteryBridge>(settings, *p.phoneBatteries, clock);
    m_accessoryBatteries = std::make_unique<AccessoryBatteryMonitor>(*p.accessoryBatteries, clock);
    m_batteries = std::make_unique<BatteryStore>(
        BatteryStore::Services{*p.powerSources, *p.sleepWatch, clock, *m_generalPool},
        BatteryStore::defaultHistoryFile());
    m_accountChecker = std::make_unique<AgentAccountChecker>(*p.appDirectory, *p.runningApplications,
                                                             *p.accessibility);
    // Captured as a bare pointer as well: the checker has to outlive the last account check that
    // calls it.
    AgentAccountChecker* checker = m_accountChecker.get();
    m_accounts = std::make_unique<AgentAccounts>(
        settings, clock, [checker](const ProviderKind& kind) { return checker->check(kind); }, *m_generalPool,
        AgentAccounts::Desktop{*p.accessibility, *p.terminalLauncher, *p.workspace});
    // The account scope is read here once, from the settings as they stand after the migrations,
    // and passed in as a value of the call.
    m_claudeUsage = std::make_unique<ClaudeUsageAPI>(settings, AccountScope::stored(QStringLiteral("claude"), settings),
                                                     clock, options.claudeUsageEndpoint, ClaudeUsageAPI::Limits(),
                                                     *p.secretStore, *m_generalPool, *m_claudeUsageLog);
    // This object and the next are handed to the usage sources below, so both are owned here and
    // made first.
    m_grokMenu = std::make_unique<GrokMenuSpacing>(GrokBotScreen::menuSpacingSeconds);
    m_claudeLines = std::make_unique<ProviderUsageReader::ClaudeLinesMemo>();
    m_usageSources = std::make_unique<UsageSources>(UsageSources{clock, *p.secretStore, *p.appDirectory,
                                                                 *p.accessibility, *p.runningApplications,
                                                                 *p.accessibleTree, *p.windowFocus,
                                                                 *m_sessionFiles, *m_grokMenu, *m_claudeLines});
    // The chat made further down receives this same object, so the session mirror and the chat
    // work on one set of project turns.
    m_projectTurns = std::make_unique<ChatProjectTurns>();
    m_sessionMirror = std::make_unique<SessionMirror>(
        settings, clock, *m_generalPool, *m_projectTurns, SessionMirror::standardFunctions(*m_accounts, *m_sessionFiles, *m_archiveMemos, [&settings] {
            // Loaded from the settings at each call, so task scopes changed while the program runs
            // count the next time without rebuilding the mirror.
            return TaskScopes::load(settings).entries();
        }));
    m_chatOptions = std::make_unique<ChatOptions>(*m_defaults, *m_generalPool);
    m_chatTurns = std::make_unique<ChatTurns>(*m_defaults, *m_turnPool, *p.secretStore);
    // The process scanner is handed over with its ownership; no member here refers to it.
    m_sessions = std::make_unique<AgentSessions>(*m_haptics, clock, *m_generalPool, m_archiveMemos->claudeRoot,
                                                 std::make_unique<AgentProcessScanner>(*p.processTable, *p.appDirectory,
                                                                                       *m_sessionFiles));
    // The clock, settings, notifications and mirror fields are plain pointers to objects owned
    // elsewhere, so the session mirror has to be made before this point. The structure is moved
    // into the tracker and must not be read afterwards.
    AgentTaskTracker::Dependencies tracking;
    tracking.clock = &clock;
    tracking.accountDefaults = &settings;
    tracking.lister = AgentTaskTracker::archiveLister(*m_sessionFiles, *m_archiveMemos);
    tracking.notifications = p.systemNotifications.get();
    tracking.mirror = m_sessionMirror.get();
    m_taskTracker = std::make_unique<AgentTaskTracker>(settings, std::move(tracking), *m_generalPool);
    m_notificationMirror =
        std::make_unique<NotificationMirror>(settings, clock, *m_alerts, *p.notificationMonitor, p.appDirectory.get());
    m_audioOutputWatcher = std::make_unique<AudioOutputWatcher>(*p.audioOutputs, *m_alerts);
    m_systemEvents = std::make_unique<SystemEventWatcher>(settings, *m_alerts, *p.powerSources, *p.capsLock);
    m_systemLevels = std::make_unique<SystemLevels>(*p.audioOutputs, *p.displayBrightness);
    // Takes the levels made just before, and posts through the same alert centre as the other
    // watchers.
    m_mediaKeys = std::make_unique<MediaKeyHUD>(*p.mediaKeys, *m_systemLevels, *m_alerts);
    m_highAlert = std::make_unique<HighAlert>(*p.idleInhibitor, clock, *p.sleepWatch);
    m_systemControls = std::make_unique<SystemControls>(*p.audioOutputs, *p.displayBrightness, *p.systemSwitches);
    // The watcher is made before the controls, so this link can only be added afterwards. The
    // QPointer becomes null when the controls are destroyed, and a call after that does nothing.
    m_audioOutputWatcher->setLevelRefresh([controls = QPointer<SystemControls>(m_systemControls.get())] {
        if (controls)
            controls->refreshLevels();
    });
    m_agentWindowChoice = std::make_unique<AgentWindowChoice>(*m_haptics);
    m_calendar = std::make_unique<NotchCalendar>(*p.eventStore, clock, options.calendarFixture);
    m_reminders = std::make_unique<NotchReminders>(*p.eventStore, *m_haptics);
    m_note = std::make_unique<NotchNote>(settings);
    m_projects = std::make_unique<NotchProjects>(*p.processTable, clock, *m_generalPool, m_archiveMemos->claudeRoot);
    m_systemMonitor = std::make_unique<SystemMonitor>(*p.machineStats, *m_generalPool, clock);
    m_slotReadings = std::make_unique<SlotReadings>(SlotReadings::Services{
        clock, *m_generalPool, *p.machineStats, *p.audioOutputs, *p.cameraUse, *p.keyboardLayout, *p.capsLock,
        settings});
    m_weather = std::make_unique<WeatherStore>(settings, clock);
    m_favicons = std::make_unique<FaviconStore>(*m_generalPool, clock, AppPaths::cachesFolder());
    m_spotify = std::make_unique<SpotifyNow>(*p.musicPlayer, *p.appDirectory, clock, options.spotifyFixture);
    m_artwork = std::make_unique<ArtworkStore>(*m_generalPool, AppPaths::cachesFolder());
    // The sun's times beside the notch come from the forecast.
    WeatherStore& weather = *m_weather;
    // The readings pull through these two functions, one for the sun's times and one to have the
    // forecast refreshed if needed. The connection below covers the other direction and tells them
    // when the times have changed.
    m_slotReadings->setSunSource([&weather] { return weather.sunEvents(); }, [&weather] { weather.refreshIfNeeded(); });
    QObject::connect(&weather, &WeatherStore::sunEventsChanged, m_slotReadings.get(), &SlotReadings::sunEventsChanged);
    m_updater = std::make_unique<Updater>(options.updater, settings, clock, *p.workspace);
    // makeShelf() returns a shelf together with a settings object. Both are moved into members, so
    // those settings live on beside the shelf when the local value goes.
    ShelfFixture::Made shelf =
        ShelfFixture::makeShelf(ShelfFixture::count(), settings, clock, *p.pasteboard, *m_generalPool);
    m_shelfFixtureDefaults = std::move(shelf.defaults);
    m_shelf = std::move(shelf.shelf);
    m_shelf->setWorkspace(p.workspace.get());
    m_shelf->setFileOperations(p.fileOperations.get());
    // Without file operations m_shelfActions stays null, and the shelf was given a null pointer
    // just above, so code that uses the action runner must test for it.
    if (p.fileOperations)
        m_shelfActions =
            std::make_unique<ShelfActionRunner>(*m_shelf, *p.fileOperations, *p.pasteboard, *m_generalPool);
    m_clipboard = std::make_unique<NotchClipboard>(NotchClipboard::defaultStorePath(), settings, clock, *p.pasteboard,
                                                   *m_generalPool);
    m_clipboardThumbnails = std::make_unique<ClipboardThumbnails>(*m_generalPool);
    m_clipboardIcons = std::make_unique<ClipboardAppIcons>(*p.appDirectory, *m_generalPool);
    wireClipboardPictures(*m_clipboard, *m_clipboardThumbnails, *m_clipboardIcons);
    m_notchModel = std::make_unique<NotchModel>(*p.appDirectory);
    // Connected before the status is first synchronised, so the provider count which that brings
    // already reaches the widget offers.
    followAgentCount(*m_notchModel, *m_widgetOffers);
    m_notchChat = std::make_unique<NotchChat>(NotchChat::Services{settings, *m_chatOptions, *m_chatTurns,
                                                                  NotchChat::accountCheck(*m_accounts), *m_generalPool,
                                                                  *m_projectTurns});
    // Copied images land on the shelf only while a page shows it.
    NotchPages& pages = *m_pages;
    // The shelf gets a question and not a value: hasShelf() is evaluated at each call, so a shelf
    // page added or removed later counts without another message.
    m_shelf->setShelfShown([&pages] { return pages.hasShelf(); });
    FrontApplicationWiring::follow(*m_clipboard, *m_shelf, p);
    m_placement = std::make_unique<NotchPlacementSettings>(settings);
    // The usage pool goes to the board alone, which keeps its two threads free of other work.
    m_providerBoard = std::make_unique<ProviderBoardModel>(ProviderBoardModel::Services{
        settings, clock, *m_claudeUsage, *m_usageSources, *m_usagePool, *m_accounts, *m_providerIcons});
    // From here on each object receives all of these services and may use them in its constructor,
    // so whatever it reads there must be made above. AppModel, for one, loads the hot key from the
    // settings as it is built.
    m_notchPanel = NotchPanelWiring::make(*this);
    m_model = std::make_unique<AppModel>(*this);
    m_startSequence = std::make_unique<StartSequence>(*this);
}

// The agents widget offers other sizes while exactly one provider is shown.
void AppServices::followAgentCount(NotchModel& status, WidgetOffers& offers) {
    // Passes on the number itself and leaves the choice of sizes to the offers: going from two
    // providers to one sends 1. The offers are captured by reference and must exist while the
    // status can still send this signal.
    QObject::connect(&status, &NotchModel::providersChanged, &status,
                     [&status, &offers] { offers.setAgentCount(int(status.providers().size())); });
}

// New images get their thumbnail at once; the source icon of each new entry
// is found before a card asks for it.
void AppServices::wireClipboardPictures(NotchClipboard& clipboard, ClipboardThumbnails& thumbnails,
                                        ClipboardAppIcons& icons) {
    QObject::connect(&clipboard, &NotchClipboard::imageAdded, &thumbnails, &ClipboardThumbnails::store);
    // The icons object is the context, so the connection ends with it; the clipboard is the sender
    // and therefore exists whenever the function runs.
    QObject::connect(&clipboard, &NotchClipboard::entriesChanged, &icons, [&clipboard, &icons] {
        // first() must not be called on an empty list, and a change can leave the list empty. Only
        // the first entry is looked up: with 20 entries, a change asks for one icon, not 20.
        if (!clipboard.entries().isEmpty())
            icons.warm({{clipboard.entries().first().bundle, clipboard.entries().first().app}});
    });
}

// This body runs before any member is destroyed, so the pools and the stores their jobs use are
// still whole while it waits.
AppServices::~AppServices() {
    // Work under way still uses the stores; none of it may outlive them, and
    // none should wait long on a tool it started. What it hands back finds
    // its receiver gone and is dropped.
    ChildProcess::stopAll();
    // All three pools are emptied before tools may start again below; with starts allowed earlier,
    // a job still running could launch a new tool and make its drain wait for it.
    m_generalPool->drain();
    m_usagePool->drain();
    m_turnPool->drain();
    // Nothing of these services runs any more; services made after them
    // (tests make several in one process) may run tools again.
    ChildProcess::allowStarts();
}

}  // namespace kelto
