/*
 * Creates an empty file for another program to fill, reads it back and unlinks it at destruction.
 * m_path is set only once the file exists, so both reading and removal depend on it.
 */
#include "model/sessions/AgentReplyFile.h"

#include "core/AppPaths.h"
#include "core/BoundedRead.h"
#include "core/Text.h"

#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto {

AgentReplyFile::AgentReplyFile() {
    const std::optional<QString> folder = AppPaths::runtimeFolder();
    if (!folder)
        return;
    const QString name = QStringLiteral("kelto-codex-") +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".txt");
    const std::optional<QString> path = AppPaths::childPath(*folder, name);
    if (!path)
        return;
    // O_EXCL fails on a name that already exists, even a dangling link, and 0600 limits access to
    // the owner.
    const int fd = ::open(QFile::encodeName(*path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return;
    ::close(fd);
    m_path = path;
}

AgentReplyFile::~AgentReplyFile() {
    if (m_path)
        ::unlink(QFile::encodeName(*m_path).constData());
}

std::optional<QString> AgentReplyFile::text() const {
    if (!m_path)
        return std::nullopt;
    // O_NONBLOCK keeps the open from hanging should a FIFO stand under the name. The type is then
    // checked on the descriptor, so it describes the very file that is read.
    const int fd = ::open(QFile::encodeName(*m_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    QFile file;
    std::optional<QString> result;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && file.open(fd, QIODevice::ReadOnly))
        result = Text::trimBlanksAndNewlines(QString::fromUtf8(BoundedRead::atMost(file, readLimit)));
    // A QFile opened on a descriptor does not own it by default, so the descriptor is closed
    // separately.
    file.close();
    ::close(fd);
    return result;
}

}  // namespace kelto
