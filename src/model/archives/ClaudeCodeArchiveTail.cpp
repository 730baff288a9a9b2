/*
 * Reads a bounded chunk from the chosen end of a file and repairs its UTF-8; a size of zero or
 * less reads nothing.
 */
#include "model/archives/ClaudeCodeArchiveTail.h"

#include "core/BoundedRead.h"
#include "core/Text.h"

namespace kelto::ClaudeCodeArchiveTail {

QByteArray utf8(const QString& path, bool fromEnd, qint64 bytes) {
    if (bytes <= 0)
        return {};
    const std::optional<BoundedRead::Part> part = fromEnd ? BoundedRead::tail(path, bytes) : BoundedRead::head(path, bytes);
    return part ? Text::validUtf8(part->bytes) : QByteArray();
}

}  // namespace kelto::ClaudeCodeArchiveTail
