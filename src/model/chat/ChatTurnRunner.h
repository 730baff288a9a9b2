#pragma once

#include "model/chat/ChatRunOptions.h"
#include "model/chat/NotchChatLine.h"
#include "model/chat/NotchChatProvider.h"

#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// Runs one chat turn for the conversation store: sends `message` to
// `provider` and hands back one line, the reply or the German failure (role
// agent or error), on the main thread. A session id the turn returns is
// stored by the runner itself, as the session of `conversation` (a member of
// ChatSettings::session). Never fails otherwise: every outcome is a line.
class ChatTurnRunner {
public:
    using Done = std::function<void(const NotchChatLine& line)>;

    virtual ~ChatTurnRunner() = default;

    virtual void run(const NotchChatProvider& provider, const QString& message,
                     const std::optional<QString>& session, const QString& conversation,
                     const ChatRunOptions& options, Done done) = 0;
};

}  // namespace kelto
