#pragma once

#include "model/chat/ChatTurnResult.h"
#include "model/providers/CustomProvider.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// One chat turn of a user-defined provider over its own command line: the
// chat section's `command`, or `resume` while a session id is stored. The
// tool's standard output is the answer, plain or as a JSON object; a session
// id in the object is taken only when it is a plain token (ASCII letters,
// digits, "-", "_", ".", ":", not starting with "-").
class CustomChatTurn {
public:
    static constexpr double defaultTimeoutSeconds = 600;

    explicit CustomChatTurn(double timeoutSeconds = defaultTimeoutSeconds);

    // `text` with "{message}" replaced by the trimmed message and then
    // "{session}" by the session id (nothing when there is none). The second
    // replacement also reaches a "{session}" inside the message.
    static QString fill(const QString& text, const QString& message, const std::optional<QString>& session);

    // The answer of a run from the tool's standard output and exit status.
    static ChatTurnResult answer(const QByteArray& standardOutput, int status,
                                 const std::optional<QString>& session);

    // Blocking, up to the time-out: call it off the main thread. Runs in the
    // home folder, without a shell; each element stays one argument.
    ChatTurnResult run(const CustomProvider::Chat& chat, const QString& message,
                       const std::optional<QString>& session) const;

private:
    double m_timeoutSeconds;
};

}  // namespace kelto
