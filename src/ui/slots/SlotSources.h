#pragma once

#include <QUrl>

#include <functional>

namespace kelto {

class AgentSessions;
class Animator;
class ArtworkStore;
class Clock;
class Defaults;
class FaviconStore;
class FocusTimer;
class HighAlert;
class NotchCalendar;
class NotchClipboard;
class NotchModel;
class NotchReminders;
class NotchShelf;
class PowerSources;
class SlotReadings;
class SpotifyNow;
class SystemMonitor;
class WeatherStore;

// The stores the side readings draw from. Null where the program has none
// (the tests, a trimmed set-up): the kinds reading it then draw nothing.
struct SlotSources {
    const Clock* clock = nullptr;
    FocusTimer* timer = nullptr;
    NotchShelf* shelf = nullptr;
    NotchClipboard* clipboard = nullptr;
    NotchModel* model = nullptr;
    const Defaults* defaults = nullptr;
    HighAlert* highAlert = nullptr;
    SlotReadings* readings = nullptr;
    SystemMonitor* monitor = nullptr;
    PowerSources* power = nullptr;
    WeatherStore* weather = nullptr;
    NotchCalendar* calendar = nullptr;
    NotchReminders* reminders = nullptr;
    AgentSessions* sessions = nullptr;
    FaviconStore* favicons = nullptr;
    Animator* animator = nullptr;
    // Opens a web address the user typed in (the bookmark).
    std::function<void(const QUrl& address)> openAddress = {};
    // The music source and the cover pictures.
    SpotifyNow* spotify = nullptr;
    ArtworkStore* artwork = nullptr;
};

}  // namespace kelto
