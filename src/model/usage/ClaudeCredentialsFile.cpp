#include "model/usage/ClaudeCredentialsFile.h"

#include "core/BoundedRead.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto::ClaudeCredentialsFile {

namespace {

constexpr mode_t groupOrOthersReadWrite = S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

Contents failed(Failure failure) {
    return {std::nullopt, failure};
}

Failure openFailure(int error) {
    if (error == ENOENT || error == ENOTDIR)
        return Failure::Missing;
    // O_NOFOLLOW refuses a symbolic link with ELOOP.
    if (error == ELOOP)
        return Failure::NotOwnFile;
    return Failure::Unreadable;
}

// What the opened file's status says against reading it.
Failure statusFailure(const struct stat& status) {
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid())
        return Failure::NotOwnFile;
    if (status.st_mode & groupOrOthersReadWrite)
        return Failure::Exposed;
    if (status.st_size > sizeLimit)
        return Failure::Unreadable;
    return Failure::None;
}

}  // namespace

QString path() {
    return QDir::homePath() + QStringLiteral("/.claude/.credentials.json");
}

Contents read(const QString& filePath) {
    // The checks look at the opened file itself, so the file cannot be
    // swapped between checking and reading. O_NONBLOCK keeps a FIFO in its
    // place from blocking the open; it is refused as not a regular file.
    const int descriptor =
        ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return failed(openFailure(errno));
    struct stat status {};
    Failure failure = fstat(descriptor, &status) == 0 ? statusFailure(status) : Failure::Unreadable;
    std::optional<QByteArray> data;
    if (failure == Failure::None) {
        data = BoundedRead::whole(descriptor, sizeLimit);
        if (!data)
            failure = Failure::Unreadable;
    }
    ::close(descriptor);
    if (failure != Failure::None)
        return failed(failure);
    return {data, Failure::None};
}

}  // namespace kelto::ClaudeCredentialsFile
