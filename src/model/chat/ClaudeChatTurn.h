#pragma once

#include "model/chat/ChatRunOptions.h"
#include "model/chat/ChatTurnResult.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

class Defaults;

// One chat turn over the Claude Code command line in print mode with JSON
// output. The tool runs once (twice when it no longer knows the session to
// resume) and prints its whole answer as one JSON object when it ends.
class ClaudeChatTurn {
public:
    static constexpr double defaultTimeoutSeconds = 600;

    // `conversation` is the member of ChatSettings::session that holds the
    // conversation's session id: a session Claude Code no longer finds is
    // removed from there.
    ClaudeChatTurn(Defaults& defaults, QString conversation, double timeoutSeconds = defaultTimeoutSeconds);

    // The tool's command line; the message is one argument after "--".
    static QStringList commandLine(const QString& message, const std::optional<QString>& session,
                                   const ChatRunOptions& options);

    // Blocking, up to the time-out (twice for a retried turn): call it off
    // the main thread. Also stores the model the tool reports as the model
    // label of Claude's current account.
    ChatTurnResult run(const QString& message, const std::optional<QString>& session,
                       const ChatRunOptions& options) const;

private:
    Defaults& m_defaults;
    QString m_conversation;
    double m_timeoutSeconds;
};

}  // namespace kelto
