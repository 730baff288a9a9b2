#pragma once

#include "model/tasks/AgentTask.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace kelto {

// Derives the task of a session from the end of its file. Only reads; keeps
// no state, so the same file, date and moment always give the same task.
// Blocking file input: call it off the main thread.
namespace AgentTaskReader {

// How much of a file's end is read: session files grow to many megabytes.
inline constexpr qint64 tailBytes = 200'000;
// A file changed less than this long ago is still being written.
inline constexpr qint64 busyMilliseconds = 90'000;

using Reading = std::pair<AgentTask::State, QString>;  // state, turn

// The task of `session` at `now`; none when its file shows no turn.
std::optional<AgentTask> task(const ArchiveSession& session, const QDateTime& now);

// Whether a file last changed at `updated` is still being written at `now`
// (a date in the future counts as busy).
bool isBusy(const QDateTime& updated, const QDateTime& now);

// The state and turn of a Claude Code session file's end.
std::optional<Reading> claudeState(const QByteArray& tail, bool busy);
// The same for a Codex session file.
std::optional<Reading> codexState(const QByteArray& tail, bool busy);

}  // namespace AgentTaskReader
}  // namespace kelto
