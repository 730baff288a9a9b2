#pragma once

#include "app/DeveloperTools.h"
#include "core/WorkPool.h"
#include "model/shell/Updater.h"
#include "platform/PlatformServices.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace kelto {

class AgentAccountChecker;
class AgentAccounts;
class ChatOptions;
class ChatProjectTurns;
class ChatTurns;
class AgentSessions;
class AgentTaskTracker;
class AgentWindowChoice;
class AlertCenter;
class AlertScheduler;
struct ArchiveMemos;
class AppModel;
class ArtworkStore;
class ArrangeDrag;
class ArrangeTargets;
class DragOut;
class AudioOutputWatcher;
class AccessoryBatteryMonitor;
class BatteryStore;
class DeviceBatteryBridge;
class ClaudeUsageAPI;
class ClaudeUsageLog;
class Clock;
class Defaults;
class FocusTimer;
class FrameClock;
class GrokMenuSpacing;
class HapticFeedback;
class HighAlert;
class MediaKeyHUD;
class SystemControls;
class SystemLevels;
class NotchCalendar;
class NotchChat;
class NotchClipboard;
class ClipboardAppIcons;
class ClipboardThumbnails;
class NotchDisplays;
class NotchModel;
class NotchPages;
class NotchPanelController;
class NotchPlacementSettings;
class NotchProjects;
class NotchNote;
class NotchReminders;
class NotchShelf;
class ShelfActionRunner;
class WeatherStore;
class FaviconStore;
class NotificationMirror;
class PageEditing;
class ProviderBoardModel;
class ProviderIcons;
class SessionFileIndex;
class SessionMirror;
class SlotReadings;
class SpotifyNow;
class StartSequence;
class SystemEventWatcher;
class SystemMonitor;
struct UsageSources;
class WidgetOffers;
namespace ProviderUsageReader {
struct ClaudeLinesMemo;
}

// The composition root: the one owner of every platform backend, every
// long-lived store and the background pools. It is made after the
// application object and destroyed before it; its members are made in one
// fixed order and destroyed in the reverse order, after the pools have
// drained. Stores get what they use from here through their constructors;
// none reaches for another on its own. Main thread only.
class AppServices {
public:
    // What differs between the program and a test, and what the environment
    // switches.
    struct Options {
        Clock* clock = nullptr;                         // none: the machine's clocks
        std::optional<QString> settingsPageOverride;    // KELTO_SETTINGS_PAGE
        std::optional<QUrl> claudeUsageEndpoint;        // KELTO_CLAUDE_USAGE_ENDPOINT (loopback only)
        bool calendarFixture = false;                   // KELTO_CALENDAR_FIXTURE
        bool spotifyFixture = false;                    // KELTO_SPOTIFY_FIXTURE
        std::optional<QString> pagesOverride;           // KELTO_PAGES
        std::optional<QString> clipboardReading;        // KELTO_CLIPREAD
        Updater::Setup updater = Updater::buildSetup();  // this build's channel and feed
    };

    // Takes over `defaults` and `platform` (every member set). Registers
    // the settings' defaults and migrates retired values before any store
    // reads a setting.
    AppServices(std::unique_ptr<Defaults> defaults, PlatformServices platform, const Options& options);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    Defaults& defaults() const { return *m_defaults; }
    Clock& clock() const { return *m_clock; }
    // The one frame ticker of every animation.
    FrameClock& frames() const { return *m_frames; }
    const Options& options() const { return m_options; }
    // Short reads of files, processes and desktop services.
    WorkPool& generalPool() const { return *m_generalPool; }
    // Usage rounds: a round may wait seconds on a provider's command or on
    // another application's window.
    WorkPool& usagePool() const { return *m_usagePool; }
    // Chat turns: each may hold its thread for up to ten minutes while an
    // agent works.
    WorkPool& turnPool() const { return *m_turnPool; }
    PlatformServices& platform() { return m_platform; }

    HapticFeedback& haptics() const { return *m_haptics; }
    ProviderIcons& providerIcons() const { return *m_providerIcons; }
    // The page editor's drag and the frames its views report, shared by the
    // panel's arrange gesture and the arranging views.
    ArrangeDrag& arrangeDrag() const { return *m_arrangeDrag; }
    ArrangeTargets& arrangeTargets() const { return *m_arrangeTargets; }
    DragOut& dragOut() const { return *m_dragOut; }
    NotchDisplays& displays() const { return *m_displays; }
    AlertCenter& alerts() const { return *m_alerts; }
    // The sizes the widgets offer, following the number of agent providers
    // the status model shows.
    WidgetOffers& widgetOffers() const { return *m_widgetOffers; }
    PageEditing& pageEditing() const { return *m_pageEditing; }
    NotchPages& pages() const { return *m_pages; }
    FocusTimer& focusTimer() const { return *m_focusTimer; }
    BatteryStore& batteries() const { return *m_batteries; }
    DeviceBatteryBridge& companionBatteries() const { return *m_companionBatteries; }
    AccessoryBatteryMonitor& accessoryBatteries() const { return *m_accessoryBatteries; }
    AgentAccounts& accounts() const { return *m_accounts; }
    // The chat providers' options, shared by the chat, its controls and the
    // session mirror's new chat.
    ChatOptions& chatOptions() const { return *m_chatOptions; }
    ChatTurns& chatTurns() const { return *m_chatTurns; }
    // The project folders with an agent's turn running, shared by the chat
    // and the session mirror's replies.
    ChatProjectTurns& projectTurns() const { return *m_projectTurns; }
    ClaudeUsageAPI& claudeUsage() const { return *m_claudeUsage; }
    // The Claude usage reading's diagnostic log.
    ClaudeUsageLog& claudeUsageLog() const { return *m_claudeUsageLog; }
    SessionFileIndex& sessionFiles() const { return *m_sessionFiles; }
    // What the archives' listings remember between their rounds.
    ArchiveMemos& archiveMemos() const { return *m_archiveMemos; }
    UsageSources& usageSources() const { return *m_usageSources; }
    SessionMirror& sessionMirror() const { return *m_sessionMirror; }
    AgentSessions& sessions() const { return *m_sessions; }
    AgentTaskTracker& taskTracker() const { return *m_taskTracker; }
    NotificationMirror& notificationMirror() const { return *m_notificationMirror; }
    AudioOutputWatcher& audioOutputWatcher() const { return *m_audioOutputWatcher; }
    SystemEventWatcher& systemEvents() const { return *m_systemEvents; }
    MediaKeyHUD& mediaKeys() const { return *m_mediaKeys; }
    // Keep-awake: switched by its widget, shown by its mark beside the notch.
    HighAlert& highAlert() const { return *m_highAlert; }
    // The system controls the controls widget shows and sets.
    SystemControls& systemControls() const { return *m_systemControls; }
    AgentWindowChoice& agentWindowChoice() const { return *m_agentWindowChoice; }
    NotchCalendar& calendar() const { return *m_calendar; }
    NotchReminders& reminders() const { return *m_reminders; }
    NotchNote& note() const { return *m_note; }
    NotchProjects& projects() const { return *m_projects; }
    SystemMonitor& systemMonitor() const { return *m_systemMonitor; }
    SlotReadings& slotReadings() const { return *m_slotReadings; }
    WeatherStore& weather() const { return *m_weather; }
    FaviconStore& favicons() const { return *m_favicons; }
    // The music source and the cover pictures its views show.
    SpotifyNow& spotify() const { return *m_spotify; }
    ArtworkStore& artwork() const { return *m_artwork; }
    Updater& updater() const { return *m_updater; }
    NotchShelf& shelf() const { return *m_shelf; }
    NotchClipboard& clipboard() const { return *m_clipboard; }
    ClipboardThumbnails& clipboardThumbnails() const { return *m_clipboardThumbnails; }
    ClipboardAppIcons& clipboardIcons() const { return *m_clipboardIcons; }
    // The view-facing status, kept in step by the model once it started.
    NotchModel& notchModel() const { return *m_notchModel; }
    NotchChat& notchChat() const { return *m_notchChat; }
    // Where the notch sits, as stored; the panel follows every change.
    NotchPlacementSettings& placement() const { return *m_placement; }
    // The agents' roster, their usage cards and the reading loop.
    ProviderBoardModel& providerBoard() const { return *m_providerBoard; }
    // The one panel controller; its window is made when the start sequence
    // shows it.
    NotchPanelController& notchPanel() const { return *m_notchPanel; }
    AppModel& model() const { return *m_model; }
    StartSequence& startSequence() const { return *m_startSequence; }
    // What the view layer hands the developer's tools.
    DeveloperTools& developerTools() { return m_developerTools; }

private:
    static void followAgentCount(NotchModel& status, WidgetOffers& offers);
    static void wireClipboardPictures(NotchClipboard& clipboard, ClipboardThumbnails& thumbnails,
                                      ClipboardAppIcons& icons);

    const Options m_options;
    std::unique_ptr<Clock> m_systemClock;
    Clock* m_clock;
    std::unique_ptr<Defaults> m_defaults;
    // Before the pools, so it outlives the work that notes into it.
    std::unique_ptr<ClaudeUsageLog> m_claudeUsageLog;
    std::unique_ptr<WorkPool> m_generalPool;
    std::unique_ptr<WorkPool> m_usagePool;
    std::unique_ptr<WorkPool> m_turnPool;
    PlatformServices m_platform;
    std::unique_ptr<FrameClock> m_frames;
    std::unique_ptr<HapticFeedback> m_haptics;
    std::unique_ptr<ProviderIcons> m_providerIcons;
    std::unique_ptr<ArrangeDrag> m_arrangeDrag;
    std::unique_ptr<ArrangeTargets> m_arrangeTargets;
    std::unique_ptr<DragOut> m_dragOut;
    std::unique_ptr<NotchDisplays> m_displays;
    std::unique_ptr<AlertScheduler> m_alertScheduler;
    std::unique_ptr<AlertCenter> m_alerts;
    std::unique_ptr<WidgetOffers> m_widgetOffers;
    std::unique_ptr<PageEditing> m_pageEditing;
    std::unique_ptr<NotchPages> m_pages;
    std::unique_ptr<FocusTimer> m_focusTimer;
    std::unique_ptr<DeviceBatteryBridge> m_companionBatteries;
    std::unique_ptr<AccessoryBatteryMonitor> m_accessoryBatteries;
    std::unique_ptr<BatteryStore> m_batteries;
    std::unique_ptr<AgentAccountChecker> m_accountChecker;
    std::unique_ptr<AgentAccounts> m_accounts;
    std::unique_ptr<ClaudeUsageAPI> m_claudeUsage;
    std::unique_ptr<SessionFileIndex> m_sessionFiles;
    std::unique_ptr<ArchiveMemos> m_archiveMemos;
    std::unique_ptr<GrokMenuSpacing> m_grokMenu;
    std::unique_ptr<ProviderUsageReader::ClaudeLinesMemo> m_claudeLines;
    std::unique_ptr<UsageSources> m_usageSources;
    std::unique_ptr<ChatProjectTurns> m_projectTurns;
    std::unique_ptr<SessionMirror> m_sessionMirror;
    std::unique_ptr<ChatOptions> m_chatOptions;
    std::unique_ptr<ChatTurns> m_chatTurns;
    std::unique_ptr<AgentSessions> m_sessions;
    std::unique_ptr<AgentTaskTracker> m_taskTracker;
    std::unique_ptr<NotificationMirror> m_notificationMirror;
    std::unique_ptr<AudioOutputWatcher> m_audioOutputWatcher;
    std::unique_ptr<SystemEventWatcher> m_systemEvents;
    std::unique_ptr<SystemLevels> m_systemLevels;
    std::unique_ptr<MediaKeyHUD> m_mediaKeys;
    std::unique_ptr<HighAlert> m_highAlert;
    std::unique_ptr<SystemControls> m_systemControls;
    std::unique_ptr<AgentWindowChoice> m_agentWindowChoice;
    std::unique_ptr<NotchCalendar> m_calendar;
    std::unique_ptr<NotchReminders> m_reminders;
    std::unique_ptr<NotchNote> m_note;
    std::unique_ptr<NotchProjects> m_projects;
    std::unique_ptr<SystemMonitor> m_systemMonitor;
    std::unique_ptr<SlotReadings> m_slotReadings;
    std::unique_ptr<WeatherStore> m_weather;
    std::unique_ptr<FaviconStore> m_favicons;
    std::unique_ptr<SpotifyNow> m_spotify;
    std::unique_ptr<ArtworkStore> m_artwork;
    std::unique_ptr<Updater> m_updater;
    // The settings of a developer fixture shelf; it goes after the shelf.
    std::unique_ptr<Defaults> m_shelfFixtureDefaults;
    std::unique_ptr<NotchShelf> m_shelf;
    // The shelf's file actions; none while the platform has no file operations.
    std::unique_ptr<ShelfActionRunner> m_shelfActions;
    std::unique_ptr<NotchClipboard> m_clipboard;
    std::unique_ptr<ClipboardThumbnails> m_clipboardThumbnails;
    std::unique_ptr<ClipboardAppIcons> m_clipboardIcons;
    std::unique_ptr<NotchModel> m_notchModel;
    std::unique_ptr<NotchChat> m_notchChat;
    std::unique_ptr<NotchPlacementSettings> m_placement;
    std::unique_ptr<ProviderBoardModel> m_providerBoard;
    std::unique_ptr<NotchPanelController> m_notchPanel;
    std::unique_ptr<AppModel> m_model;
    DeveloperTools m_developerTools;
    std::unique_ptr<StartSequence> m_startSequence;
};

}  // namespace kelto
