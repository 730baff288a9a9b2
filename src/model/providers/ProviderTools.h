#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelto {

// What a run of a command-line tool gave back. `status` is the tool's exit
// code (or, when a signal ended it, the signal's number); -1 means nothing was
// started and -2 that the time-out passed first. Output is empty for both.
struct RunResult {
    int status = -1;
    QByteArray output;
};

// The one way the program finds and runs command-line tools.
namespace ProviderRegistry {

// The folders searched for a tool, in order; computed from the current home
// folder on every call.
QStringList searchFolders();

// The path to run for a tool name, or for a path (anything containing "/",
// after expanding a leading "~"): only an executable regular file counts.
// A name is looked for in the search folders, then in the absolute folders
// of the program's own PATH.
std::optional<QString> executable(const QString& nameOrPath);

// The program's environment with PATH starting with the search folders.
QHash<QString, QString> environment();

// Whether what a tool wrote is its whole reply.
using ReplyComplete = std::function<bool(const QByteArray& output)>;

// How long a tool that closed its output with a complete reply may go on
// running before it is ended.
inline constexpr int replyGraceMs = 2000;

// Blocking: call it off the main thread. status -1 = not started, -2 = timed out.
// Runs the tool without a shell in the given folder (the home folder when none
// is given) and returns its exit status and everything it wrote to standard
// output. The time-out covers the whole run, up to the tool's exit.
//
// With `replyComplete`, a tool that has closed its output and keeps running
// although `replyComplete` finds its reply complete is ended after
// replyGraceMs; the run then counts as a success (status 0).
RunResult run(const QStringList& commandLine, double timeoutSeconds,
              const std::optional<QString>& folder = std::nullopt, const ReplyComplete& replyComplete = {});
// Like run(), with what the tool writes to standard error in the output too
// (some tools report their state there).
RunResult runWithErrors(const QStringList& commandLine, double timeoutSeconds,
                        const std::optional<QString>& folder = std::nullopt);

}  // namespace ProviderRegistry

}  // namespace kelto
