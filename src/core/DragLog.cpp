#include "core/DragLog.h"

#include "core/Clock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

namespace kelto::DragLog {

namespace {
std::mutex& appendMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

std::optional<QString> fileFromEnvironment(const QByteArray* value) {
    if (!value)
        return std::nullopt;
    // Relative paths count from the current folder; an empty value is kept as
    // it is and simply never opens.
    if (value->isEmpty())
        return QString();
    return QDir::current().absoluteFilePath(QFile::decodeName(*value));
}

const std::optional<QString>& file() {
    static const std::optional<QString> path = [] {
        if (!qEnvironmentVariableIsSet("KELTO_DRAGLOG"))
            return fileFromEnvironment(nullptr);
        const QByteArray value = qgetenv("KELTO_DRAGLOG");
        return fileFromEnvironment(&value);
    }();
    return path;
}

void append(const QString& path, double seconds, const QString& message) {
    const QByteArray line = QByteArray::number(seconds, 'f', 2) + "  " + message.toUtf8() + '\n';
    // Appending with O_APPEND in one write keeps lines of concurrent writers
    // whole and never replaces a file that another writer just created.
    // O_NOFOLLOW: a link planted at the path must not carry the lines into
    // another file.
    std::lock_guard lock(appendMutex());
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + written, size_t(line.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
}

void note(const QString& message) {
    const auto& path = file();
    if (!path)
        return;
    append(*path, Clock::system().monotonicSeconds(), message);
}

}  // namespace kelto::DragLog
