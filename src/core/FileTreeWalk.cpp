/*
 * Walks a folder tree depth first and gathers the wanted regular files together with their status.
 * The chained setters fix the options, then files() hands an empty list to collect(), which calls
 * itself for sub-folders and appends to that one list. sortNewestFirst() is a separate step for
 * callers that need an order.
 */
#include "core/FileTreeWalk.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>

namespace kelto {

FileTreeWalk& FileTreeWalk::includingHidden(bool hidden) {
    m_hidden = hidden;
    return *this;
}

FileTreeWalk& FileTreeWalk::descending(int levels) {
    m_levels = levels;
    return *this;
}

QList<FileTreeWalk::File> FileTreeWalk::files(const QByteArray& folder) const {
    QList<File> found;
    collect(folder, m_levels, found);
    return found;
}

void FileTreeWalk::sortNewestFirst(QList<File>& files) {
    std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) {
        const timespec& left = a.status.st_mtim;
        const timespec& right = b.status.st_mtim;
        return left.tv_sec != right.tv_sec ? left.tv_sec > right.tv_sec : left.tv_nsec > right.tv_nsec;
    });
}

bool FileTreeWalk::isJsonLines(std::string_view name) {
    constexpr std::string_view extension = ".jsonl";
    return name.size() > extension.size() && name.substr(name.size() - extension.size()) == extension;
}

void FileTreeWalk::collect(const QByteArray& folder, int levels, QList<File>& found) const {
    DIR* directory = opendir(folder.constData());
    if (!directory)
        return;
    const int descriptor = dirfd(directory);
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name(entry->d_name);
        if (name.empty() || name == "." || name == ".." || (!m_hidden && name.front() == '.'))
            continue;
        unsigned char type = entry->d_type;
        const bool wanted = m_wanted(name);
        struct stat status {};
        // A status call is spent only on wanted regular files and on entries whose type the file
        // system leaves unknown; known folders need none. An entry gone since it was listed is
        // skipped.
        if (type == DT_UNKNOWN || (type == DT_REG && wanted)) {
            if (fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        const QByteArray path = folder + '/' + QByteArray(name.data(), qsizetype(name.size()));
        // A count of 2 is passed on as 1, then 0, where no further folder is entered; a negative
        // count is passed on unchanged and so never reaches 0.
        if (type == DT_DIR && levels != 0)
            collect(path, levels < 0 ? levels : levels - 1, found);
        else if (type == DT_REG && wanted)
            found.append({path, status});
    }
    closedir(directory);
}

}  // namespace kelto
