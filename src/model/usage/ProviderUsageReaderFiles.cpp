#include "model/usage/ProviderUsageReader.h"

#include "core/BoundedRead.h"
#include "core/SessionFileIndex.h"
#include "core/Text.h"

#include <QFile>

namespace kelto::ProviderUsageReader {

namespace {

// How much of a session file's end is read: the newest lines are at the end.
constexpr qint64 tailBytes = 524288;

}  // namespace

QList<FileTreeWalk::File> recentFiles(const SessionFileIndex& files, const QString& folder, double maxAgeSeconds,
                                      int limit, const Clock& clock) {
    const qint64 cutoffMs = clock.now().toMSecsSinceEpoch() - qint64(maxAgeSeconds * 1000);
    // Hidden entries are left out: the agents keep no sessions there.
    return files.newest(FileTreeWalk(FileTreeWalk::isJsonLines), QFile::encodeName(folder), limit, cutoffMs);
}

std::optional<QByteArray> tail(const QString& path) {
    std::optional<BoundedRead::Part> part = BoundedRead::tail(path, tailBytes);
    if (!part || part->bytes.isEmpty())
        return std::nullopt;
    QByteArray& bytes = part->bytes;
    // A file cut in the middle of a character, or one that holds invalid
    // bytes, is read with replacement characters, as text would be.
    bytes = Text::validUtf8(std::move(bytes));
    if (part->cut) {
        const qsizetype newline = bytes.indexOf('\n');
        if (newline >= 0)
            bytes.remove(0, newline + 1);
    }
    return bytes;
}

}  // namespace kelto::ProviderUsageReader
