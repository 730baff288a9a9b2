#pragma once

#include <QByteArray>
#include <QFile>

namespace kelto {

// Reading a bounded part of a file without reserving the bound: callers ask
// for megabytes "at most" while most files hold far less.
namespace BoundedRead {

// Up to `maxBytes` bytes from the file's current position, fewer when it
// ends first. Memory grows with what is read, never with the bound, also for
// a file whose size is unknown (a device, a FIFO).
QByteArray atMost(QFile& file, qint64 maxBytes);

}  // namespace BoundedRead
}  // namespace kelto
