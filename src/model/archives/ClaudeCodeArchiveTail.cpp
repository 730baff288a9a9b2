#include "model/archives/ClaudeCodeArchiveTail.h"

#include "core/BoundedRead.h"

namespace kelto::ClaudeCodeArchiveTail {

QString read(const QString& path, qint64 bytes) {
    return chunk(path, true, bytes);
}

QString chunk(const QString& path, bool fromEnd, qint64 bytes) {
    if (bytes <= 0)
        return {};
    const std::optional<BoundedRead::Part> part = fromEnd ? BoundedRead::tail(path, bytes) : BoundedRead::head(path, bytes);
    return part ? QString::fromUtf8(part->bytes) : QString();
}

}  // namespace kelto::ClaudeCodeArchiveTail
