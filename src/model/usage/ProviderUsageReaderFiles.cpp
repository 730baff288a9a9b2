#include "model/usage/ProviderUsageReader.h"

#include "core/BoundedRead.h"
#include "core/SessionFileIndex.h"

#include <QFile>

#include <simdjson.h>

namespace kelto::ProviderUsageReader {

namespace {

// How much of a session file's end is read: the newest lines are at the end.
constexpr qint64 tailBytes = 524288;

}  // namespace

QList<FileTreeWalk::File> recentFiles(const SessionFileIndex& files, const QString& folder, double maxAgeSeconds,
                                      int limit, const Clock& clock) {
    const qint64 cutoffMs = clock.now().toMSecsSinceEpoch() - qint64(maxAgeSeconds * 1000);
    // Hidden entries are left out: the agents keep no sessions there.
    QList<FileTreeWalk::File> kept = files.files(FileTreeWalk(FileTreeWalk::isJsonLines), QFile::encodeName(folder));
    kept.removeIf([cutoffMs](const FileTreeWalk::File& file) { return file.modifiedMs() < cutoffMs; });
    FileTreeWalk::sortNewestFirst(kept);
    if (kept.size() > limit)
        kept.resize(limit);
    return kept;
}

std::optional<QByteArray> tail(const QString& path) {
    std::optional<BoundedRead::Part> part = BoundedRead::tail(path, tailBytes);
    if (!part || part->bytes.isEmpty())
        return std::nullopt;
    QByteArray& bytes = part->bytes;
    // A file cut in the middle of a character, or one that holds invalid
    // bytes, is read with replacement characters, as text would be.
    if (!simdjson::validate_utf8(bytes.constData(), size_t(bytes.size())))
        bytes = QString::fromUtf8(bytes).toUtf8();
    if (part->cut) {
        const qsizetype newline = bytes.indexOf('\n');
        if (newline >= 0)
            bytes.remove(0, newline + 1);
    }
    return bytes;
}

}  // namespace kelto::ProviderUsageReader
