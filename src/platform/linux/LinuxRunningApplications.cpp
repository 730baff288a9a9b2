#include "platform/linux/LinuxRunningApplications.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto {

namespace {

// The program names under which other applications run on Linux.
QHash<QString, QStringList> knownPrograms() {
    return {
        {QStringLiteral("com.anysphere.sand"), {QStringLiteral("grok-bot"), QStringLiteral("Grok Bot")}},
    };
}

QString fileName(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return QFile::decodeName(slash < 0 ? path : path.mid(slash + 1));
}

// The first word of the command line; empty for kernel threads and zombies.
QString commandName(int procFd, const char* pid) {
    const int fd = ::openat(procFd, QByteArray(QByteArray(pid) + "/cmdline").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[4096];
    const ssize_t length = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (length <= 0)
        return {};
    return fileName(QByteArray(buffer, qstrnlen(buffer, size_t(length))));
}

QString executableName(int procFd, const char* pid) {
    char buffer[4096];
    const ssize_t length =
        ::readlinkat(procFd, QByteArray(QByteArray(pid) + "/exe").constData(), buffer, sizeof buffer);
    if (length <= 0 || size_t(length) >= sizeof buffer)
        return {};
    QByteArray target(buffer, length);
    if (target.endsWith(" (deleted)"))
        target.chop(10);
    return fileName(target);
}

bool isProcessId(const char* name) {
    if (*name == '\0')
        return false;
    for (const char* c = name; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
    }
    return true;
}

}  // namespace

LinuxRunningApplications::LinuxRunningApplications() : LinuxRunningApplications(knownPrograms()) {}

LinuxRunningApplications::LinuxRunningApplications(QHash<QString, QStringList> programNames)
    : m_programNames(std::move(programNames)) {}

QList<qint64> LinuxRunningApplications::processIds(const QString& appId) const {
    const QStringList names = m_programNames.value(appId);
    if (names.isEmpty())
        return {};
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return {};
    const uid_t user = ::getuid();
    QList<qint64> found;
    while (const dirent* entry = ::readdir(proc)) {
        if (!isProcessId(entry->d_name))
            continue;
        struct stat info;
        if (::fstatat(::dirfd(proc), entry->d_name, &info, 0) != 0 || info.st_uid != user)
            continue;
        if (names.contains(executableName(::dirfd(proc), entry->d_name)) ||
            names.contains(commandName(::dirfd(proc), entry->d_name)))
            found << QByteArray(entry->d_name).toLongLong();
    }
    ::closedir(proc);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace kelto
