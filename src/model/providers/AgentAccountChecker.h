#pragma once

#include "model/providers/AgentAccountChecked.h"
#include "model/providers/ProviderKind.h"

namespace kelto {

// Reads the sign-in state of one built-in agent: Claude Code and Codex from
// their tools, Grok from whether the Grok Bot application is there and the
// desktop lets the program read its windows. Never fails: every problem is a
// state. Blocking (runs tools, asks desktop services): call it off the main
// thread.
class AgentAccountChecker {
public:
    // The identifier the Grok Bot application is known by.
    static constexpr const char* grokAppId = "com.anysphere.sand";

    // Unknown for a kind that is not a built-in agent.
    static AgentAccountChecked check(const ProviderKind& kind);

    // Missing when the application is neither installed nor running;
    // otherwise signed in when accessibility is on, else it needs permission.
    static AgentAccountChecked checkGrok();
};

}  // namespace kelto
