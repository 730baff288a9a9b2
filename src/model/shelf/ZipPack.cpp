#include "model/shelf/ZipPack.h"

#include "core/Localization.h"
#include "model/shelf/OutputName.h"
#include "platform/FileOperations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <cerrno>

#include <unistd.h>

namespace kelto {

namespace {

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

// A hard link where the volume allows one (the shelf's copies share the work
// folder's volume), else a copy.
bool stageFile(const QString& source, const QString& destination) {
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    return QFile::copy(source, destination);
}

// What a link says, as written in it.
QString linkTarget(const QString& path) {
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    return length > 0 ? QFile::decodeName(target.left(length)) : QString();
}

bool stage(const QString& source, const QString& destination);

bool stageFolder(const QString& source, const QString& destination) {
    if (!QDir().mkdir(destination))
        return false;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        if (!stage(entry.filePath(), destination + QLatin1Char('/') + entry.fileName()))
            return false;
    return true;
}

// Links inside a folder stay links; a folder is staged whole or not at all.
bool stage(const QString& source, const QString& destination) {
    const QFileInfo info(source);
    if (info.isSymLink()) {
        const QString target = linkTarget(source);
        return !target.isEmpty() && ::symlink(QFile::encodeName(target).constData(),
                                               QFile::encodeName(destination).constData()) == 0;
    }
    if (info.isDir())
        return stageFolder(source, destination);
    if (!info.isFile() || !info.isReadable())
        return false;
    return stageFile(source, destination);
}

void removeStaged(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// Every entry under `root`, named from the staging folder, in the order of
// their names, so the same files always make the same archive.
QList<FileOperations::ZipEntry> entriesOf(const QString& staging, const QString& root) {
    using Kind = FileOperations::ZipEntry::Kind;
    const QDir base(staging);
    QList<FileOperations::ZipEntry> entries{{Kind::Folder, base.relativeFilePath(root) + QLatin1Char('/'), {}}};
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
            entries.append({Kind::Link, name, linkTarget(path)});
        else if (info.isDir())
            entries.append({Kind::Folder, name + QLatin1Char('/'), {}});
        else
            entries.append({Kind::File, name, path});
    }
    return entries;
}

}  // namespace

FileActionOutcome ZipPack::make(FileOperations& operations, const QStringList& paths, const QString& folder,
                                QList<FileActionFailure>& skipped) {
    const QString name = paths.size() == 1 ? withoutExtension(QFileInfo(paths.first()).fileName())
                                           : L("Ablage (%lld Dateien)", paths.size());
    const QString staging =
        folder + QStringLiteral("/.zip-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString root = staging + QLatin1Char('/') + name;
    errno = 0;
    if (!QDir().mkpath(root))
        return FileActionOutcome::failed(FileActionError::library(qt_error_string(errno)));
    const auto cleanUp = qScopeGuard([staging] { QDir(staging).removeRecursively(); });
    int staged = 0;
    for (const QString& path : paths) {
        const QString destination = freeDestination(root, path);
        if (stage(path, destination)) {
            ++staged;
        } else {
            removeStaged(destination);
            skipped << FileActionFailure::of(path, FileActionError::of(FileActionError::Cause::Unreadable));
        }
    }
    if (staged == 0)
        return FileActionOutcome::failed(FileActionError::of(FileActionError::Cause::NothingLeft));
    const QString target = OutputName::path(root, std::nullopt, QStringLiteral("zip"), folder);
    const FileOperations::Outcome packed = operations.writeZip(entriesOf(staging, root), target);
    if (!packed.ok())
        return FileActionOutcome::failed(FileActionError::library(packed.detail));
    return FileActionOutcome::written(target);
}

}  // namespace kelto
