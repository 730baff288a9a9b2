#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

namespace kelto {

// Reading a bounded part of a file without reserving the bound: callers ask
// for megabytes "at most" while most files hold far less.
namespace BoundedRead {

// Up to `maxBytes` bytes from the file's current position, fewer when it
// ends first. Memory grows with what is read, never with the bound, also for
// a file whose size is unknown (a device, a FIFO).
QByteArray atMost(QFile& file, qint64 maxBytes);

// The rest of an open file descriptor when it holds at most `limit` bytes;
// none when it holds more or a read fails. At most limit + 1 bytes are read,
// so a file that grew after its size was checked is refused as well.
std::optional<QByteArray> whole(int descriptor, qint64 limit);

// The content of the regular file at `path` when it holds at most `limit`
// bytes; none for anything else. The check looks at the opened file, and
// the open does not block, so a FIFO or device put in the file's place
// cannot hold the reading thread.
std::optional<QByteArray> regularFile(const QString& path, qint64 limit);

}  // namespace BoundedRead
}  // namespace kelto
