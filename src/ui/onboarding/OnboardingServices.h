#pragma once

namespace kelto {

class Accessibility;
class AgentAccounts;
class AgentTaskTracker;
class AppDirectory;
class ClaudeUsageAPI;
class Defaults;
class NotchCalendar;
class NotchClipboard;
class NotchReminders;
class ProviderControl;
class ProviderIcons;
class SpotifyNow;
class WorkPool;
class Workspace;

// What the first-launch window reads and drives: the agents' roster, their
// sign-in and icons, the stores whose permissions and switches its steps
// show, and the desktop services it asks or opens. All must outlive the
// window.
struct OnboardingServices {
    Defaults& defaults;
    // The roster the provider steps check and change.
    ProviderControl& providers;
    AgentAccounts& accounts;
    ProviderIcons& providerIcons;
    // The consent to read Claude Code's login.
    ClaudeUsageAPI& claudeUsage;
    // Task notifications and their permission.
    AgentTaskTracker& taskTracker;
    NotchCalendar& calendar;
    NotchReminders& reminders;
    NotchClipboard& clipboard;
    SpotifyNow& spotify;
    // Where the accessibility check runs off the main thread.
    WorkPool& pool;
    Accessibility& accessibility;
    const AppDirectory& applications;
    Workspace& workspace;
};

}  // namespace kelto
