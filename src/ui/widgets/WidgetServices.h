#pragma once

#include "model/providers/ProviderRoster.h"
#include "model/settings/SettingsPage.h"
#include "ui/chat/TextHandoff.h"

#include <QUrl>

#include <QPointF>

#include <functional>
#include <optional>

class QWidget;

namespace kelto {

class AgentAccounts;
class AgentSessions;
class AgentTaskTracker;
class AgentWindowChoice;
class AlertCenter;
class Animator;
class AppDirectory;
class ArtworkStore;
class BatteryStore;
class ChatOptions;
class ClipboardAppIcons;
class ClipboardThumbnails;
class Clock;
class Defaults;
class DragOut;
class FocusTimer;
class HighAlert;
class NotchCalendar;
class NotchChat;
class NotchChrome;
class NotchClipboard;
class NotchModel;
class NotchNote;
class NotchProjects;
class NotchReminders;
class NotchShelf;
class NotificationMirror;
class ProviderIcons;
class SessionMirror;
class SpotifyNow;
class SystemMonitor;
class SystemControls;
class WeatherStore;
class Workspace;

// The shared stores the widget views draw and act on: every view of a kind
// gets the same instances, the program's one of each. Null where the program
// has none (a test, a trimmed set-up): a view reading it then shows that it
// has nothing to show.
struct WidgetServices {
    FocusTimer* timer = nullptr;
    NotchShelf* shelf = nullptr;
    NotchClipboard* clipboard = nullptr;
    // The pictures of the clipboard's images and of the applications its
    // entries came from.
    ClipboardThumbnails* clipboardThumbnails = nullptr;
    ClipboardAppIcons* clipboardIcons = nullptr;
    NotchCalendar* calendar = nullptr;
    NotchReminders* reminders = nullptr;
    // The quick note.
    NotchNote* note = nullptr;
    WeatherStore* weather = nullptr;
    // The keep-awake switch.
    HighAlert* highAlert = nullptr;
    // The system controls (brightness, volume, Wi-Fi, Bluetooth, dark mode).
    SystemControls* controls = nullptr;
    AgentSessions* sessions = nullptr;
    SessionMirror* sessionMirror = nullptr;
    // The agents' recent tasks, listed beside the running sessions.
    AgentTaskTracker* taskTracker = nullptr;
    NotificationMirror* notifications = nullptr;
    // The notch's alerts, whose list of mirrored notifications a widget opens.
    AlertCenter* alerts = nullptr;
    BatteryStore* batteries = nullptr;
    SystemMonitor* monitor = nullptr;
    // The view-facing status of the agents and the chat.
    NotchModel* status = nullptr;
    NotchChat* chat = nullptr;
    // The chat's options, its recent project folders and the provider
    // roster its chips offer (none while there is no application).
    ChatOptions* chatOptions = nullptr;
    NotchProjects* projects = nullptr;
    std::function<std::optional<ProviderRoster>()> roster = {};
    // Makes the session mirror's pane inside the chat card.
    std::function<QWidget*(QWidget* parent)> makeMirrorPane = {};
    // Which usage window the agent views show.
    AgentWindowChoice* agentWindow = nullptr;
    // The agents' sign-in and their icons.
    AgentAccounts* accounts = nullptr;
    ProviderIcons* providerIcons = nullptr;
    // Opens the settings window at a page.
    std::function<void(SettingsPage page)> showSettings;
    // Opens the settings window on the page it showed last.
    std::function<void()> openSettings = {};
    // The panel's shared view state.
    NotchChrome* chrome = nullptr;
    // Told every screen point of files dragged out of the shelf, so the card
    // can stay open while they leave it.
    std::function<void(QPointF screenPoint)> shelfDragMoved = {};
    // Gives the keyboard back when a field lets go of it.
    std::function<void()> releaseKeyboard = {};
    // Where links the views show open and text they copy goes.
    TextHandoff handoff = {};
    // The settings some views are bound to (the chat's remembered list, the
    // notification mirror's switches).
    Defaults* defaults = nullptr;
    const Clock* clock = nullptr;
    Animator* animator = nullptr;
    // The music source and the cover pictures of the music views.
    SpotifyNow* spotify = nullptr;
    ArtworkStore* artwork = nullptr;
    // The desktop's opener of links and its installed applications (the
    // calendar application a calendar view opens).
    Workspace* workspace = nullptr;
    AppDirectory* applications = nullptr;
    // Told when a card is dragged out of the panel.
    DragOut* dragOut = nullptr;
    // The clipboard entry a developer asked to see read, by its place in
    // the list (counted from 1); none for the user's program.
    std::optional<QString> clipboardReading = {};
};

}  // namespace kelto
