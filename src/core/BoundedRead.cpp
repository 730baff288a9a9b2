#include "core/BoundedRead.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto::BoundedRead {

namespace {
constexpr qint64 readChunk = 16 * 1024;
}  // namespace

QByteArray atMost(QFile& file, qint64 maxBytes) {
    QByteArray bytes;
    if (maxBytes <= 0)
        return bytes;
    // What the file holds by its size is read straight into the result;
    // past that (a file that grew, or one without a size) a chunk at a time.
    const qint64 expected = std::clamp<qint64>(file.size() - file.pos(), 0, maxBytes);
    qint64 filled = 0;
    while (filled < maxBytes) {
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

std::optional<QByteArray> regularFile(const QString& path, qint64 limit) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> data;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= limit)
        data = whole(descriptor, limit);
    ::close(descriptor);
    return data;
}

}  // namespace kelto::BoundedRead
