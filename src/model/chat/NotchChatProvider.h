#pragma once

#include <QList>
#include <QString>

namespace kelto {

struct ProviderRoster;

// Whom the notch chat talks to: "claude", "codex" or the id of a
// user-defined provider whose document has a chat section. Stored by its
// raw value under "notchChatProvider".
struct NotchChatProvider {
    QString rawValue;

    bool operator==(const NotchChatProvider&) const = default;

    // How the program names it: its provider kind's label, else the raw id.
    QString label() const;
    // Claude Code or Codex: the agents that work in a project folder, with a
    // model, an effort and a mode to choose.
    bool isCodeAgent() const;

    // Claude Code, Codex, then every loaded user-defined provider with a chat
    // section, in the registry's order. Grok never chats.
    static QList<NotchChatProvider> allCases();
    // Those of allCases() whose provider is switched on in `roster` (an id
    // that names no provider kind counts as Claude).
    static QList<NotchChatProvider> connected(const ProviderRoster& roster);
};

}  // namespace kelto
