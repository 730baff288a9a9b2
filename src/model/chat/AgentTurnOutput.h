#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelto {

// How the agents' command-line output of a turn is read, for the chat and
// for the replies into a session alike.
namespace AgentTurnOutput {

// What a Codex JSON-lines event stream tells: the thread to resume (the
// first "thread.started" with a "thread_id") and the last problem reported
// by an "error" or "turn.failed" event.
struct CodexEvents {
    std::optional<QString> thread;
    std::optional<QString> problem;
};

// The exit status of a tool the runner could not find or start, and of one
// it stopped at its time-out.
inline constexpr int kNotStarted = -1;
inline constexpr int kTimedOut = -2;

// Lines that are not JSON objects with a text "type", and bytes that are not
// UTF-8, are passed over.
CodexEvents codexEvents(const QByteArray& output);
// The German message for a failed Claude Code turn: the sign-in hint when the
// text names a sign-in problem, the time-out, the text itself, or the exit
// status.
QString claudeError(const QString& text, int status);
// The sign-in hint when the problem names one, else the problem itself.
QString codexError(const QString& problem);

}  // namespace AgentTurnOutput

}  // namespace kelto
