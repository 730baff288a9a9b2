/*
 * Builds the shell script for a login in the terminal and stores it as an executable file. The
 * text is put together from quoted words and then written to a newly created file in the runtime
 * folder. A failed step yields no path, so a caller never gets that of a half-written script.
 */
#include "model/providers/AgentSignInScript.h"

#include "core/AppPaths.h"
#include "core/Log.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto {

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        // A signal may interrupt the call before a byte is written; that is no failure, so it is
        // tried again.
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        written += result;
    }
    return true;
}

}  // namespace

QByteArray AgentSignInScript::quoted(const QString& text) {
    QByteArray bytes = QFile::encodeName(text);
    // A single quote cannot stand inside single quotes, so the word is closed, an escaped quote
    // added and the word reopened: it's becomes 'it'\''s'.
    bytes.replace('\'', "'\\''");
    return '\'' + bytes + '\'';
}

QByteArray AgentSignInScript::text(const QString& program, const QStringList& arguments,
                                   const QStringList& searchFolders, const QString& farewell) {
    QByteArray command = quoted(program);
    for (const QString& argument : arguments)
        command += ' ' + quoted(argument);
    return "#!/bin/sh\n"
           "export PATH=" + quoted(searchFolders.join(u':')) + ":\"$PATH\"\n"
           "clear\n" +
           command + "\n"
           "echo\n"
           "echo " + quoted(farewell);
}

QString AgentSignInScript::fileName(const QString& label) {
    return QStringLiteral("kelto-") + label + QStringLiteral("-Anmeldung.command");
}

std::optional<QString> AgentSignInScript::write(const QString& label, const QByteArray& text) {
    const std::optional<QString> folder = AppPaths::runtimeFolder();
    if (!folder)
        return std::nullopt;
    const std::optional<QString> path = AppPaths::childPath(*folder, fileName(label));
    if (!path)
        return std::nullopt;
    const QByteArray encoded = QFile::encodeName(*path);
    // A file that does not exist is fine here; any other failure means the old one is still in
    // place.
    if (::unlink(encoded.constData()) != 0 && errno != ENOENT)
        return std::nullopt;
    // O_EXCL makes the call fail if something has taken the name since the unlink.
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (fd < 0)
        return std::nullopt;
    // The umask can remove bits from the mode given to open, so the mode is set again on the open
    // file.
    const bool written = writeAll(fd, text) && ::fchmod(fd, 0700) == 0;
    // Closed whether or not the writing worked; close can itself report a write error, so its
    // result counts too.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(encoded.constData());
        qCWarning(logCore, "Could not write the sign-in script");
        return std::nullopt;
    }
    return *path;
}

}  // namespace kelto
