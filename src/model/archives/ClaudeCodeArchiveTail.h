#pragma once

#include <QString>

namespace kelto {

// The first or last part of a session file as text. Session files grow to
// many megabytes while their heads and ends say what matters, so readers
// take a bounded chunk. Invalid UTF-8 (a character cut at either edge of the
// chunk) becomes U+FFFD; a file that cannot be read gives the empty text.
namespace ClaudeCodeArchiveTail {

// The last `bytes` bytes (the whole file when it is smaller).
QString read(const QString& path, qint64 bytes);
// The first `bytes` bytes, or the last when `fromEnd` is set.
QString chunk(const QString& path, bool fromEnd, qint64 bytes);

}  // namespace ClaudeCodeArchiveTail
}  // namespace kelto
