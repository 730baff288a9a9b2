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

AtomicFile::Result failure(const QString& path, const QString& reason) {
    return {false, QStringLiteral("%1: %2").arg(path, reason)};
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
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    // Set the mode before any content is written, so the content is never
    // readable by more people than the caller allows.
    if (::fchmod(file.handle(), modeOf(permissions)) != 0) {
        const QString reason = QStringLiteral("cannot set the file's permissions: ") + qt_error_string(errno);
        file.cancelWriting();
        return failure(path, reason);
    }
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return {true, QString()};
}

}  // namespace kelto
