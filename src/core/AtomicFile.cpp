#include "core/AtomicFile.h"

#include "core/AppPaths.h"

#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

#include <cerrno>

#include <utility>

namespace kelto {

namespace {

mode_t modeOf(QFileDevice::Permissions permissions) {
    static constexpr std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

AtomicFile::Result failure(const QString& path, const QString& reason, int errorNumber = 0) {
    return {false, QStringLiteral("%1: %2").arg(path, reason), errorNumber};
}

// A write the system cut short often leaves Qt's device saying "Unknown error": the system's error number tells why.
AtomicFile::Result shortWrite(const QString& path, const QSaveFile& file, int errorNumber) {
    if (errorNumber == 0)
        return failure(path, file.errorString());
    return failure(path, qt_error_string(errorNumber), errorNumber);
}

}  // namespace

AtomicFile::Result AtomicFile::write(const QString& path, const QByteArray& content,
                                     QFileDevice::Permissions permissions, Folders folders) {
    if (path.isEmpty())
        return failure(path, QStringLiteral("no file name"));
    const QString folder = QFileInfo(path).absolutePath();
    if (folders == Folders::Create && !AppPaths::ensureFolder(folder))
        return failure(path, QStringLiteral("cannot create the folder %1").arg(folder));

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString(), errno);
    // Set the mode before any content is written, so the content is never
    // readable by more people than the caller allows.
    if (::fchmod(file.handle(), modeOf(permissions)) != 0) {
        const int errorNumber = errno;
        file.cancelWriting();
        return failure(path, QStringLiteral("cannot set the file's permissions: ") + qt_error_string(errorNumber),
                       errorNumber);
    }
    // The content goes out whole before the commit: a write the system refuses part of, or that fails only when
    // its buffer goes out, would otherwise still be committed, cut short, over the earlier file.
    errno = 0;
    if (file.write(content) != content.size() || !file.flush()) {
        const Result failed = shortWrite(path, file, errno);
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    if (!file.commit())
        return failure(path, file.errorString(), errno);
    return {true, QString()};
}

}  // namespace kelto
