#pragma once

#include <QWidget>

#include <functional>

namespace kelto {

class Accessibility;
class EventStore;
class NotificationMirror;
class SecretStore;
class SpotifyNow;
class WorkPool;
class Workspace;

// The desktop's services whose state the access page shows, the folders it
// opens and putting the settings back. The services must outlive the page.
struct AccessSettingsContext {
    Accessibility& accessibility;
    EventStore& events;
    SecretStore& secrets;
    NotificationMirror& mirror;
    SpotifyNow& spotify;
    Workspace& workspace;
    // Where the reads that may wait on a bus run off the main thread.
    WorkPool& pool;
    // Makes the box of the first-launch window in which the user allows
    // reading Claude Code's login for Claude's usage limits; it keeps its
    // own state wherever it is shown.
    std::function<QWidget*()> makeClaudeLoginPermission = []() -> QWidget* { return new QWidget; };
    // Opens or raises the first-launch window.
    std::function<void()> showOnboarding = [] {};
    // Puts every resettable setting back to its default and applies it.
    std::function<void()> resetPreferences = [] {};
};

}  // namespace kelto
