#pragma once

#include "model/chat/ChatRunOptions.h"
#include "model/chat/ChatTurnResult.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// One chat turn over the Codex command line ("exec" with JSON-lines events):
// the thread id and any problem come from the event stream, the reply from
// the reply file that Codex writes (CodexReplyFile).
class CodexChatTurn {
public:
    static constexpr double defaultTimeoutSeconds = 600;

    explicit CodexChatTurn(double timeoutSeconds = defaultTimeoutSeconds);

    // The tool's command line; the message is one argument after "--".
    static QStringList commandLine(const QString& message, const std::optional<QString>& session,
                                   const ChatRunOptions& options, const QString& replyFile);

    // Blocking, up to the time-out: call it off the main thread.
    ChatTurnResult run(const QString& message, const std::optional<QString>& session,
                       const ChatRunOptions& options) const;

private:
    double m_timeoutSeconds;
};

}  // namespace kelto
