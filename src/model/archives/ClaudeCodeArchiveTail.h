#pragma once

#include <QByteArray>
#include <QString>

namespace kelto {

// The first or last part of a session file. Session files grow to many
// megabytes while their heads and ends say what matters, so readers take a
// bounded chunk. Invalid UTF-8 (a character cut at either edge of the chunk)
// becomes U+FFFD; a file that cannot be read gives nothing.
namespace ClaudeCodeArchiveTail {

// The first `bytes` bytes, or the last when `fromEnd` is set (the whole file
// when it is smaller), as valid UTF-8.
QByteArray utf8(const QString& path, bool fromEnd, qint64 bytes);

}  // namespace ClaudeCodeArchiveTail
}  // namespace kelto
