#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace kelto {

// Reading files that other programs or the user may replace: the agents'
// folders, the settings file, the histories, token files and provider
// documents. Only regular files are read; the open never blocks, so a FIFO
// or device put in a file's place cannot hold the reading thread; and what
// is read is bounded, while memory grows only with what a file holds.
namespace BoundedRead {

// Why a file was not read.
enum class Failure {
    None,
    Missing,         // no such file, or a folder on its path is missing
    NotRegularFile,  // a FIFO, a device, a socket or a folder
    TooLarge,        // more bytes than the caller takes
    Unreadable,      // no permission, a read error, or a refused link
};

// Whether a link in the file's place is followed.
enum class Links { Follow, Refuse };

// A whole file as read, or why it was not.
struct Content {
    std::optional<QByteArray> bytes;
    Failure failure = Failure::None;
    // The system's message for a file that is missing or unreadable.
    QString error;
};

// A part of a file: its first or last bytes.
struct Part {
    QByteArray bytes;
    // The file held more than was read.
    bool cut = false;
};

// Opens the regular file at `path` for reading into `file`. The checks look
// at the opened file, so it cannot be swapped between checking and reading.
Failure open(QFile& file, const QString& path, Links links = Links::Follow, QString* error = nullptr);

// The content of the regular file at `path` when it holds at most `limit`
// bytes; why not otherwise.
Content read(const QString& path, qint64 limit, Links links = Links::Follow);

// The content of the regular file at `path` when it holds at most `limit`
// bytes; none for anything else.
std::optional<QByteArray> regularFile(const QString& path, qint64 limit);

// The first or the last `bytes` bytes of the regular file at `path`; none
// when it is no regular file or cannot be opened.
std::optional<Part> head(const QString& path, qint64 bytes);
std::optional<Part> tail(const QString& path, qint64 bytes);

// Up to `maxBytes` bytes from the file's current position, fewer when it
// ends first. Memory grows with what is read, never with the bound, also for
// a file whose size is unknown (a device, a FIFO).
QByteArray atMost(QFile& file, qint64 maxBytes);

// The rest of an open file descriptor when it holds at most `limit` bytes;
// none when it holds more or a read fails. At most limit + 1 bytes are read,
// so a file that grew after its size was checked is refused as well.
std::optional<QByteArray> whole(int descriptor, qint64 limit);

}  // namespace BoundedRead
}  // namespace kelto
