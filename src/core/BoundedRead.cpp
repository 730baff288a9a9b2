/*
 * Reads files with a bound on the bytes taken. open() opens and checks the file for read(), head()
 * and tail(), which then fetch their bytes through atMost(); whole() instead works on a descriptor
 * the caller already holds and leaves it open. A size reported beforehand only allows an early
 * refusal: the count of bytes really read decides.
 */
#include "core/BoundedRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto::BoundedRead {

namespace {

constexpr qint64 readChunk = 16 * 1024;

// A link refused through O_NOFOLLOW fails with ELOOP and so counts as Unreadable.
Failure openFailure(int error) {
    return error == ENOENT || error == ENOTDIR ? Failure::Missing : Failure::Unreadable;
}

}  // namespace

Failure open(QFile& file, const QString& path, Links links, QString* error) {
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // This flag concerns only the last part of the path; links among the parent folders are still
    // followed.
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags);
    if (descriptor < 0) {
        // Kept at once, since the calls that build the message may change errno.
        const int reason = errno;
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(reason));
        return openFailure(reason);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Failure::NotRegularFile;
    }
    // From here the QFile owns the descriptor and closes it; if this fails, it must be closed by
    // hand.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        if (error)
            *error = file.errorString();
        return Failure::Unreadable;
    }
    return Failure::None;
}

Content read(const QString& path, qint64 limit, Links links) {
    Content content;
    QFile opened;
    content.failure = open(opened, path, links, &content.error);
    if (content.failure != Failure::None)
        return content;
    if (opened.size() > limit) {
        content.failure = Failure::TooLarge;
        return content;
    }
    // One byte more than allowed shows that the file grew after the size check: with a limit of
    // 100, 101 bytes read means too large, while exactly 100 pass.
    QByteArray bytes = atMost(opened, limit + 1);
    // atMost() stops at an error just as at the end of the file, so the two are told apart here.
    if (opened.error() != QFileDevice::NoError) {
        content.failure = Failure::Unreadable;
        content.error = opened.errorString();
    } else if (bytes.size() > limit) {
        content.failure = Failure::TooLarge;
    } else {
        content.bytes = std::move(bytes);
    }
    return content;
}

std::optional<QByteArray> regularFile(const QString& path, qint64 limit) {
    return read(path, limit).bytes;
}

std::optional<Part> head(const QString& path, qint64 bytes) {
    QFile opened;
    if (open(opened, path) != Failure::None)
        return std::nullopt;
    Part part{atMost(opened, bytes), false};
    part.cut = !opened.atEnd();
    return part;
}

std::optional<Part> tail(const QString& path, qint64 bytes) {
    QFile opened;
    if (open(opened, path) != Failure::None)
        return std::nullopt;
    const qint64 size = opened.size();
    Part part;
    if (size > bytes) {
        // For a size of 1000 and 200 bytes asked for, reading starts at 800. A negative count is
        // taken as 0 and seeks to the end.
        part.cut = opened.seek(size - std::max<qint64>(bytes, 0));
        if (!part.cut)
            return std::nullopt;
    }
    part.bytes = atMost(opened, bytes);
    return part;
}

QByteArray atMost(QFile& file, qint64 maxBytes) {
    QByteArray bytes;
    if (maxBytes <= 0)
        return bytes;
    // What the file holds by its size is read straight into the result;
    // past that (a file that grew, or one without a size) a chunk at a time.
    const qint64 expected = std::clamp<qint64>(file.size() - file.pos(), 0, maxBytes);
    qint64 filled = 0;
    while (filled < maxBytes) {
        // With 40,000 bytes left by size and a bound of 100,000, the first read asks for 40,000
        // and those past that point for at most 16,384 each.
        const qint64 room = filled < expected ? expected - filled : std::min(readChunk, maxBytes - filled);
        bytes.resize(qsizetype(filled + room));
        const qint64 count = file.read(bytes.data() + filled, room);
        if (count <= 0)
            break;
        filled += count;
    }
    bytes.resize(qsizetype(filled));
    return bytes;
}

// Reads until the end or until the total passes `limit`. With a limit of 100, a source of 100
// bytes is returned once a read gives 0; one of 101 ends the loop and gives none. A read
// interrupted by a signal is repeated.
std::optional<QByteArray> whole(int descriptor, qint64 limit) {
    QByteArray data;
    char buffer[readChunk];
    while (data.size() <= limit) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return data;
        data.append(buffer, qsizetype(count));
    }
    return std::nullopt;
}

}  // namespace kelto::BoundedRead
