#pragma once

#include <QString>

#include <optional>

namespace kelto {

// A developer log of one line per event, written only when KELTO_DRAGLOG
// names a file; otherwise a call costs one test and does nothing. Lines are
// appended and never replace what the file already holds.
namespace DragLog {

// The log file, fixed on first use for the life of the process.
const std::optional<QString>& file();

// Appends "<media time %.2f>  <message>\n" when the log is on.
void note(const QString& message);

// For tests: the path that `file()` would take from this environment value.
std::optional<QString> fileFromEnvironment(const QByteArray* value);

// For tests: appends one line for `message` at `seconds` to `path`.
void append(const QString& path, double seconds, const QString& message);

}  // namespace DragLog
}  // namespace kelto
