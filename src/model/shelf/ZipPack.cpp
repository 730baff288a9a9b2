#include "model/shelf/ZipPack.h"

#include "core/Localization.h"
#include "model/shelf/OutputName.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <zip.h>

#include <cerrno>

#include <sys/stat.h>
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

class ZipArchive {
public:
    explicit ZipArchive(const QString& path) {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &error);
        if (!m_zip) {
            zip_error_t details;
            zip_error_init_with_code(&details, error);
            m_error = QString::fromUtf8(zip_error_strerror(&details));
            zip_error_fini(&details);
        }
    }
    ~ZipArchive() {
        if (m_zip)
            zip_discard(m_zip);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    const QString& error() const { return m_error; }

    bool addFolder(const QString& name) {
        return zip_dir_add(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0 || fail();
    }

    bool addFile(const QString& name, const QString& path) {
        zip_source_t* source = zip_source_file(m_zip, QFile::encodeName(path).constData(), 0, -1);
        if (!source)
            return fail();
        if (zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return fail();
        }
        return true;
    }

    bool addLink(const QString& name, const QString& target) {
        // libzip reads the buffer when the archive is written.
        const QByteArray* kept = m_links.emplace_back(std::make_unique<QByteArray>(QFile::encodeName(target))).get();
        zip_source_t* source = zip_source_buffer(m_zip, kept->constData(), zip_uint64_t(kept->size()), 0);
        if (!source)
            return fail();
        const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail();
        }
        const zip_uint32_t attributes = (S_IFLNK | 0777) << 16;
        return zip_file_set_external_attributes(m_zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, attributes) == 0 ||
               fail();
    }

    // Writes the archive (libzip writes a temporary file and renames it).
    bool close() {
        if (zip_close(m_zip) == 0) {
            m_zip = nullptr;
            return true;
        }
        return fail();
    }

private:
    bool fail() {
        m_error = QString::fromUtf8(zip_strerror(m_zip));
        return false;
    }

    zip_t* m_zip = nullptr;
    QString m_error;
    std::vector<std::unique_ptr<QByteArray>> m_links;
};

// Every entry under `root`, named from the staging folder, in the order of
// their names, so the same files always make the same archive.
bool pack(ZipArchive& archive, const QString& staging, const QString& root) {
    const QDir base(staging);
    if (!archive.addFolder(base.relativeFilePath(root) + QLatin1Char('/')))
        return false;
    QStringList paths;
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths << entries.next();
    paths.sort();
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(path);
        const QString name = base.relativeFilePath(path);
        const bool added = info.isSymLink() ? archive.addLink(name, linkTarget(path))
                           : info.isDir()   ? archive.addFolder(name + QLatin1Char('/'))
                                            : archive.addFile(name, path);
        if (!added)
            return false;
    }
    return true;
}

}  // namespace

FileActionOutcome ZipPack::make(const QStringList& paths, const QString& folder, QList<FileActionFailure>& skipped) {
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
    ZipArchive archive(target);
    if (!archive.isOpen() || !pack(archive, staging, root) || !archive.close())
        return FileActionOutcome::failed(FileActionError::library(archive.error()));
    return FileActionOutcome::written(target);
}

}  // namespace kelto
