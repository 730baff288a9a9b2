#include "model/shelf/ZipPack.h"

#include "core/Localization.h"
#include "model/shelf/OutputName.h"
#include "platform/FileOperations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QUuid>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto {

namespace {

using Cause = FileActionError::Cause;

QString withoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

// The destination in `root` for a file named like `source`: its own name,
// else its base name with " 2", " 3", … before its extension.
QString freeDestination(const QString& root, const QString& source) {
    const QFileInfo info(source);
    const QString name = info.fileName();
    QString candidate = root + QLatin1Char('/') + name;
    const QString base = withoutExtension(name);
    const QString extension = name.mid(base.size());
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = root + QLatin1Char('/') + base + QLatin1Char(' ') + QString::number(n) + extension;
    return candidate;
}

// The permission bits of what is at `path` itself (a link is not followed); 0 when it cannot be read.
unsigned permissionsOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? unsigned(status.st_mode & 0777) : 0;
}

// The system's error number of the last failure, never 0 for a failure.
int lastError() {
    return errno != 0 ? errno : EIO;
}

// A copy that keeps the source's permission bits and says why it failed (a full disk is not a file that cannot be
// read).
int copyFile(const QString& source, const QString& destination) {
    const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (from < 0)
        return lastError();
    const auto closeSource = qScopeGuard([from] { ::close(from); });
    struct stat status {};
    if (::fstat(from, &status) != 0)
        return lastError();
    if (!S_ISREG(status.st_mode))
        return EINVAL;
    const int to = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0)
        return lastError();
    const auto closeDestination = qScopeGuard([to] { ::close(to); });
    if (::fchmod(to, status.st_mode & 0777) != 0)
        return lastError();
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return lastError();
        if (got == 0)
            return 0;
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(to, buffer + written, size_t(got - written));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return lastError();
            written += put;
        }
    }
}

// A hard link where the volume allows one (the shelf's copies share the work
// folder's volume), else a copy. 0, or the system's error number.
int stageFile(const QString& source, const QString& destination) {
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (::link(from.constData(), to.constData()) == 0)
        return 0;
    if (FileOperations::meansDiskFull(errno))
        return errno;
    return copyFile(source, destination);
}

// What a link says, as written in it.
QString linkTarget(const QString& path) {
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    return length > 0 ? QFile::decodeName(target.left(length)) : QString();
}

// The staged copies of the files and folders, and the permission bits of the folders they stand for: a staged
// folder is new, and its own bits are whatever staging needed.
class Staging {
public:
    // 0, or the system's error number of the first failure: links inside a folder stay links; a folder is staged
    // whole or not at all.
    int stage(const QString& source, const QString& destination) {
        const QFileInfo info(source);
        if (info.isSymLink()) {
            const QString target = linkTarget(source);
            if (target.isEmpty())
                return ENOENT;
            return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(destination).constData()) == 0
                       ? 0
                       : lastError();
        }
        if (info.isDir())
            return stageFolder(source, destination);
        if (!info.isFile() || !info.isReadable())
            return EACCES;
        return stageFile(source, destination);
    }

    unsigned folderPermissions(const QString& staged) const {
        return m_folderPermissions.value(staged, permissionsOf(staged));
    }

private:
    int stageFolder(const QString& source, const QString& destination) {
        if (::mkdir(QFile::encodeName(destination).constData(), 0700) != 0)
            return lastError();
        m_folderPermissions.insert(destination, permissionsOf(source));
        const QFileInfoList entries =
            QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo& entry : entries)
            if (const int error = stage(entry.filePath(), destination + QLatin1Char('/') + entry.fileName()))
                return error;
        return 0;
    }

    QHash<QString, unsigned> m_folderPermissions;
};

void removeStaged(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// Every entry under `root`, named from the staging folder, in the order of
// their names, so the same files always make the same archive.
QList<FileOperations::ZipEntry> entriesOf(const QString& staging, const QString& root, const Staging& staged) {
    using Kind = FileOperations::ZipEntry::Kind;
    const QDir base(staging);
    QList<FileOperations::ZipEntry> entries{
        {Kind::Folder, base.relativeFilePath(root) + QLatin1Char('/'), {}, staged.folderPermissions(root)}};
    QStringList paths;
    QDirIterator found(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        paths << found.next();
    paths.sort();
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(path);
        const QString name = base.relativeFilePath(path);
        if (info.isSymLink())
            entries.append({Kind::Link, name, linkTarget(path), 0777});
        else if (info.isDir())
            entries.append({Kind::Folder, name + QLatin1Char('/'), {}, staged.folderPermissions(path)});
        else
            entries.append({Kind::File, name, path, permissionsOf(path)});
    }
    return entries;
}

FileActionOutcome failedWith(int error) {
    if (FileOperations::meansDiskFull(error))
        return FileActionOutcome::failed(FileActionError::of(Cause::DiskFull));
    return FileActionOutcome::failed(FileActionError::library(qt_error_string(error)));
}

// A single folder is the archive's top folder itself, under its own name; anything else goes into a folder named
// after the one file or the number of files.
bool isOneFolder(const QStringList& paths) {
    const QFileInfo info(paths.value(0));
    return paths.size() == 1 && info.isDir() && !info.isSymLink();
}

QString folderName(const QStringList& paths) {
    if (paths.size() != 1)
        return L("Ablage (%lld Dateien)", paths.size());
    const QString name = QFileInfo(QDir::cleanPath(paths.first())).fileName();
    return isOneFolder(paths) ? name : withoutExtension(name);
}

}  // namespace

FileActionOutcome ZipPack::make(FileOperations& operations, const QStringList& paths, const QString& folder,
                                QList<FileActionFailure>& skipped) {
    const QString staging =
        folder + QStringLiteral("/.zip-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString root = staging + QLatin1Char('/') + folderName(paths);
    const bool oneFolder = isOneFolder(paths);
    errno = 0;
    if (!QDir().mkpath(oneFolder ? staging : root))
        return failedWith(lastError());
    const auto cleanUp = qScopeGuard([staging] { QDir(staging).removeRecursively(); });
    Staging staged;
    int stagedCount = 0;
    for (const QString& path : paths) {
        const QString destination = oneFolder ? root : freeDestination(root, path);
        const int error = staged.stage(path, destination);
        if (FileOperations::meansDiskFull(error))
            return failedWith(error);
        if (error == 0) {
            ++stagedCount;
        } else {
            removeStaged(destination);
            skipped << FileActionFailure::of(path, FileActionError::of(Cause::Unreadable));
        }
    }
    if (stagedCount == 0)
        return FileActionOutcome::failed(FileActionError::of(Cause::NothingLeft));
    const QString target = OutputName::path(root, std::nullopt, QStringLiteral("zip"), folder);
    const FileOperations::Outcome packed = operations.writeZip(entriesOf(staging, root, staged), target);
    if (packed.failure == FileOperations::Failure::DiskFull)
        return FileActionOutcome::failed(FileActionError::of(Cause::DiskFull));
    if (!packed.ok())
        return FileActionOutcome::failed(FileActionError::library(packed.detail));
    return FileActionOutcome::written(target);
}

}  // namespace kelto
