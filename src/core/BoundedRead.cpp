#include "core/BoundedRead.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace kelto::BoundedRead {

namespace {
constexpr qint64 readChunk = 16 * 1024;
}  // namespace

QByteArray atMost(QFile& file, qint64 maxBytes) {
    QByteArray bytes;
    if (maxBytes <= 0)
        return bytes;
    bytes.reserve(qsizetype(std::clamp<qint64>(file.size() - file.pos(), 0, maxBytes)));
    char buffer[readChunk];
    while (bytes.size() < maxBytes) {
        const qint64 count = file.read(buffer, std::min<qint64>(readChunk, maxBytes - bytes.size()));
        if (count <= 0)
            break;
        bytes.append(buffer, qsizetype(count));
    }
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

}  // namespace kelto::BoundedRead
