#pragma once

#include "model/providers/AgentAccountChecked.h"
#include "model/providers/ProviderKind.h"

namespace kelto {

class Accessibility;
class AppDirectory;
class RunningApplications;

// Reads the sign-in state of one built-in agent: Claude Code and Codex from
// their tools, Grok from whether the Grok Bot application is there and the
// desktop lets the program read its windows. Never fails: every problem is a
// state. Blocking (runs tools, asks desktop services): call it off the main
// thread.
class AgentAccountChecker {
public:
    // The identifier the Grok Bot application is known by.
    static constexpr const char* grokAppId = "com.anysphere.sand";

    // The services must outlive the checker and answer from any thread.
    AgentAccountChecker(const AppDirectory& apps, const RunningApplications& running,
                        const Accessibility& accessibility)
        : m_apps(apps), m_running(running), m_accessibility(accessibility) {}

    // Unknown for a kind that is not a built-in agent.
    AgentAccountChecked check(const ProviderKind& kind) const;

    // Missing when the application is neither installed nor running;
    // otherwise signed in when accessibility is on, else it needs permission.
    AgentAccountChecked checkGrok() const;

private:
    const AppDirectory& m_apps;
    const RunningApplications& m_running;
    const Accessibility& m_accessibility;
};

}  // namespace kelto
