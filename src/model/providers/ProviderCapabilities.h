#pragma once

#include "model/providers/ProviderKind.h"

namespace kelto {

// What the program can do with one provider: check and start its sign-in,
// show its usage, chat with it, and list its running sessions.
struct ProviderCapabilities {
    bool canSignIn = false;
    bool hasUsage = false;
    bool canChat = false;
    bool hasSessions = false;

    // Claude and Codex offer everything and Grok only its usage. A
    // user-defined provider has usage and chat as its loaded definition
    // describes them; a kind whose definition is not loaded has nothing.
    static ProviderCapabilities of(const ProviderKind& kind);

    bool operator==(const ProviderCapabilities&) const = default;
};

}  // namespace kelto
