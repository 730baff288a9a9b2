/*
 * Looks up processes relative to one directory handle on /proc, opened by the constructor and
 * closed by the destructor. Nothing is remembered between calls, so a process listed by one call
 * may be gone at the next, which then answers empty or false.
 */
#include "platform/linux/LinuxProcessTable.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto {

namespace {

QByteArray pidPath(qint32 pid, const char* entry) { return QByteArray::number(pid) + '/' + entry; }

}  // namespace

LinuxProcessTable::LinuxProcessTable() : m_fd(::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

LinuxProcessTable::~LinuxProcessTable() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QList<qint32> LinuxProcessTable::processIds() const {
    QList<qint32> pids;
    // A handle of its own: reading a folder moves the handle's position.
    const int fd = m_fd >= 0 ? ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR* folder = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!folder) {
        // fdopendir() takes over the handle only when it succeeds; after a failure it must be
        // closed here, otherwise closedir() does it.
        if (fd >= 0)
            ::close(fd);
        return pids;
    }
    while (const dirent* entry = ::readdir(folder)) {
        bool ok = false;
        // Only names that are numbers throughout convert, which leaves out entries such as "self"
        // and "meminfo".
        const qint32 pid = QByteArray(entry->d_name).toInt(&ok);
        if (ok && pid > 0)
            pids.append(pid);
    }
    ::closedir(folder);
    return pids;
}

bool LinuxProcessTable::isOwn(qint32 pid) const {
    struct stat info {};
    return m_fd >= 0 && ::fstatat(m_fd, QByteArray::number(pid).constData(), &info, 0) == 0 &&
           info.st_uid == ::getuid();
}

QByteArray LinuxProcessTable::readFile(qint32 pid, const char* entry) const {
    const int fd = m_fd >= 0 ? ::openat(m_fd, pidPath(pid, entry).constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0)
        return {};
    char buffer[4096];
    const ssize_t length = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return length > 0 ? QByteArray(buffer, length) : QByteArray();
}

QString LinuxProcessTable::link(qint32 pid, const char* entry) const {
    char buffer[4096];
    const ssize_t length = m_fd >= 0 ? ::readlinkat(m_fd, pidPath(pid, entry).constData(), buffer, sizeof buffer) : -1;
    // readlinkat() cuts a long target without saying so, so a result that fills the buffer may be
    // incomplete and is refused.
    if (length <= 0 || size_t(length) >= sizeof buffer)
        return {};
    QString path = QFile::decodeName(QByteArray(buffer, length));
    if (path.endsWith(QLatin1String(" (deleted)")))
        path.chop(10);
    return path;
}

}  // namespace kelto
