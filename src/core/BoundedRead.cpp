#include "core/BoundedRead.h"

#include <algorithm>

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

}  // namespace kelto::BoundedRead
