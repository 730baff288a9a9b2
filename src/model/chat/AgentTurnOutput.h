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

// What Claude Code's JSON reply of a turn tells: the reply text, the session
// to resume, the model it used for the label, and whether it failed.
struct ClaudeReply {
    QString text;
    std::optional<QString> session;
    std::optional<QString> modelLabel;
    bool isError = false;
};

// Lines that are not JSON objects with a text "type", and bytes that are not
// UTF-8, are passed over. A thread id that is not a plain token is ignored.
CodexEvents codexEvents(const QByteArray& output);
// None when the output is not one JSON object. A session id that is not a
// plain token is ignored.
std::optional<ClaudeReply> claudeReply(const QByteArray& output);
// A session or thread id that a tool printed goes into the next command line
// as an argument of its own: only a plain token is taken (ASCII letters,
// digits, "-", "_", ".", ":", not starting with "-", neither "." nor ".."),
// so a tool's output can never hand the next run an option, a path or
// anything else.
bool isPlainToken(const QString& text);
// The German message for a failed Claude Code turn: the sign-in hint when the
// text names a sign-in problem, the time-out, the text itself, or the exit
// status.
QString claudeError(const QString& text, int status);
// The sign-in hint when the problem names one, else the problem itself.
QString codexError(const QString& problem);

}  // namespace AgentTurnOutput

}  // namespace kelto
