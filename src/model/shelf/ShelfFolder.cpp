#include "model/shelf/ShelfFolder.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace kelto {

namespace {

QString cleaned(const QString& path) {
    return QDir::cleanPath(path);
}

// Whether `path` is a folder itself, not a link to one.
bool isRealFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// Copies the folder `source` and everything in it to `target`, which must
// not exist yet. Links are copied as links, never followed, so a link to a
// folder above cannot make the copy endless. False when anything failed.
bool copyTree(const QString& source, const QString& target) {
    if (!QDir().mkdir(target))
        return false;
    const QDir from(source);
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString copy = target + u'/' + from.relativeFilePath(entry.filePath());
        bool done = false;
        if (entry.isSymLink())
            done = QFile::link(entry.symLinkTarget(), copy);
        else if (entry.isDir())
            done = QDir().mkdir(copy);
        else if (entry.isFile())
            done = QFile::copy(entry.filePath(), copy);
        // Sockets, pipes and devices are not copied; the rest goes on.
        else
            done = true;
        if (!done)
            return false;
    }
    return true;
}

}  // namespace

std::optional<ShelfItem> ShelfFolder::itemAt(const QString& shelf, const QString& path) {
    if (!QDir::isAbsolutePath(path))
        return std::nullopt;
    const QString file = cleaned(path);
    const QFileInfo info(file);
    const QString folder = info.path();
    if (info.fileName().isEmpty() || QFileInfo(folder).path() != cleaned(shelf))
        return std::nullopt;
    const QUuid id = QUuid::fromString(QFileInfo(folder).fileName());
    if (id.isNull())
        return std::nullopt;
    return ShelfItem{id, file};
}

bool ShelfFolder::owns(const QString& shelf, const ShelfItem& item) {
    const std::optional<ShelfItem> layout = itemAt(shelf, item.path);
    return layout && layout->path == item.path && isRealFolder(item.folder());
}

std::optional<QString> ShelfFolder::makeItemFolder(const QString& shelf, const QUuid& id) {
    if (!AppPaths::ensureFolder(shelf))
        return std::nullopt;
    const QString folder = cleaned(shelf) + u'/' + ShelfItem::folderName(id);
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return std::nullopt;
    return folder;
}

std::optional<ShelfItem> ShelfFolder::copyIn(const QString& shelf, const QString& source, bool move) {
    const QString name = QFileInfo(source).fileName();
    const bool folderCopy = isRealFolder(source);
    if (name.isEmpty() || !(QFileInfo(source).isFile() || folderCopy))
        return std::nullopt;
    const QUuid id = QUuid::createUuid();
    const std::optional<QString> folder = makeItemFolder(shelf, id);
    if (!folder)
        return std::nullopt;
    const QString target = *folder + u'/' + name;
    // A folder is copied under a temporary name and renamed once whole, so
    // a copy cut off half-way is never taken for a shelved folder.
    const QString unfinished = *folder + u'/' + unfinishedPrefix + name;
    const bool done = move         ? QFile::rename(source, target)
                      : folderCopy ? copyTree(source, unfinished) && QFile::rename(unfinished, target)
                                   : QFile::copy(source, target);
    if (!done) {
        removeFolder(*folder);
        return std::nullopt;
    }
    // A copy keeps its original's time, as a file manager's copy does: the
    // same file dropped again is known by it.
    struct stat original {};
    if (!move && ::stat(QFile::encodeName(source).constData(), &original) == 0) {
        const timespec times[2] = {original.st_atim, original.st_mtim};
        ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0);
    }
    return ShelfItem{id, target};
}

std::optional<ShelfItem> ShelfFolder::write(const QString& shelf, const QString& name, const QByteArray& data) {
    const QUuid id = QUuid::createUuid();
    const std::optional<QString> folder = makeItemFolder(shelf, id);
    if (!folder)
        return std::nullopt;
    const std::optional<QString> target = AppPaths::childPath(*folder, name);
    if (!target || !AtomicFile::write(*target, data)) {
        removeFolder(*folder);
        return std::nullopt;
    }
    return ShelfItem{id, *target};
}

void ShelfFolder::removeItemFolder(const QString& shelf, const ShelfItem& item) {
    if (owns(shelf, item))
        removeFolder(item.folder());
}

void ShelfFolder::removeFolder(const QString& folder) {
    // QDir::removeRecursively removes links inside without following them;
    // the folder itself is checked to be no link by the callers.
    QDir(folder).removeRecursively();
}

QList<ShelfItem> ShelfFolder::scan(const QString& shelf) {
    struct Found {
        ShelfItem item;
        QDateTime made;
    };
    QList<Found> found;
    const QFileInfoList folders = QDir(shelf).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        const QUuid id = QUuid::fromString(folder.fileName());
        if (id.isNull() || folder.isSymLink())
            continue;
        const QFileInfoList entries =
            QDir(folder.filePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (entries.size() != 1 || entries.first().isSymLink())
            continue;
        const QFileInfo& file = entries.first();
        if (!file.isFile() && !file.isDir())
            continue;
        found.append({ShelfItem{id, cleaned(file.absoluteFilePath())}, folder.lastModified()});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.made > b.made; });
    QList<ShelfItem> items;
    for (const Found& each : found)
        items.append(each.item);
    return items;
}

}  // namespace kelto
