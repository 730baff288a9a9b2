#include "model/usage/ProviderUsageReader.h"

#include <QFile>

#include <simdjson.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

namespace kelto::ProviderUsageReader {

namespace {

// How much of a session file's end is read: the newest lines are at the end.
constexpr qint64 tailBytes = 524288;

struct DatedFile {
    QByteArray path;
    qint64 modifiedMs = 0;
};

bool isSessionFileName(std::string_view name) {
    // The extension must be exact: an upper-case one is not a session file.
    constexpr std::string_view extension = ".jsonl";
    return name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension;
}

// Walks a folder tree with one status call per session file, made relative
// to its folder: the walk runs every usage round over folders that hold
// thousands of files, and a full path lookup per file would cost more than
// everything else the round does. Hidden entries are left out, and links are
// neither followed into folders nor taken as files.
void collectRecent(const QByteArray& folder, qint64 cutoffMs, QList<DatedFile>& kept) {
    DIR* directory = opendir(folder.constData());
    if (!directory)
        return;
    const int descriptor = dirfd(directory);
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name(entry->d_name);
        if (name.empty() || name.front() == '.')
            continue;
        unsigned char type = entry->d_type;
        struct stat status {};
        if (type == DT_UNKNOWN || (type == DT_REG && isSessionFileName(name))) {
            if (fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        const QByteArray path = folder + '/' + QByteArray(name.data(), qsizetype(name.size()));
        if (type == DT_DIR) {
            collectRecent(path, cutoffMs, kept);
        } else if (type == DT_REG && isSessionFileName(name)) {
            const qint64 modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
            if (modifiedMs >= cutoffMs)
                kept.append({path, modifiedMs});
        }
    }
    closedir(directory);
}

}  // namespace

QStringList recentFiles(const QString& folder, double maxAgeSeconds, int limit, const Clock& clock) {
    const qint64 cutoffMs = clock.now().toMSecsSinceEpoch() - qint64(maxAgeSeconds * 1000);
    QList<DatedFile> kept;
    collectRecent(folder.toLocal8Bit(), cutoffMs, kept);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const DatedFile& a, const DatedFile& b) { return a.modifiedMs > b.modifiedMs; });
    QStringList paths;
    for (qsizetype i = 0; i < kept.size() && i < limit; ++i)
        paths.append(QString::fromLocal8Bit(kept[i].path));
    return paths;
}

std::optional<QByteArray> tail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size > tailBytes)
        file.seek(size - tailBytes);
    QByteArray bytes = file.read(tailBytes);
    if (bytes.isEmpty())
        return std::nullopt;
    // A file cut in the middle of a character, or one that holds invalid
    // bytes, is read with replacement characters, as text would be.
    if (!simdjson::validate_utf8(bytes.constData(), size_t(bytes.size())))
        bytes = QString::fromUtf8(bytes).toUtf8();
    if (size > tailBytes) {
        const qsizetype newline = bytes.indexOf('\n');
        if (newline >= 0)
            bytes.remove(0, newline + 1);
    }
    return bytes;
}

}  // namespace kelto::ProviderUsageReader
