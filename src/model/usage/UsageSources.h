#pragma once

namespace kelto {

class Accessibility;
class AccessibleTree;
class AppDirectory;
class Clock;
class GrokMenuSpacing;
class RunningApplications;
class SecretStore;
class SessionFileIndex;
class WindowFocus;
namespace ProviderUsageReader {
struct ClaudeLinesMemo;
}

// What the usage readers read: the clock, Claude Code's login in the secret
// service, the desktop services through which Grok's usage is read from the
// Grok Bot window, and the index of the agents' session files. Every service
// answers from any thread; all must outlive the readers.
struct UsageSources {
    const Clock& clock;
    SecretStore& secrets;
    const AppDirectory& apps;
    const Accessibility& accessibility;
    const RunningApplications& running;
    const AccessibleTree& accessibleTree;
    const WindowFocus& windowFocus;
    const SessionFileIndex& sessionFiles;
    // When the Grok Bot's account menu was last opened for a reading.
    GrokMenuSpacing& grokMenu;
    // What was counted in Claude Code's session files.
    ProviderUsageReader::ClaudeLinesMemo& claudeLines;
};

}  // namespace kelto
