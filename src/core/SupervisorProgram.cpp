/*
 * Works out one path from where the running executable lies, checks it on disk, and keeps the
 * answer, found or not, for the life of the process.
 */
#include "core/SupervisorProgram.h"

#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace kelto::SupervisorProgram {

KELTO_LOG_CATEGORY(logTools, "tools")

namespace {

const QLatin1String programName("kelto-supervisor");

// The folder of the running program, whatever started it.
QString ownFolder() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString expectedPath() {
    const QString programs = ownFolder();
    const QString buildFolder = QStringLiteral(KELTO_BUILD_DIR);
    // The added slash keeps a sibling folder such as /src/build-old from passing for /src/build.
    if (programs == buildFolder || programs.startsWith(buildFolder + u'/'))
        return QStringLiteral(KELTO_BUILD_LIBEXEC_DIR "/") + programName;
    const QString libexec = QStringLiteral(KELTO_INSTALL_LIBEXECDIR);
    // A relative libexec folder is taken from beside the program's own: /usr/bin with "libexec"
    // gives /usr/libexec/kelto/kelto-supervisor once cleanPath has folded the "..".
    const QString folder = QDir::isAbsolutePath(libexec) ? libexec : programs + QStringLiteral("/../") + libexec;
    return QDir::cleanPath(folder + QStringLiteral("/kelto/") + programName);
}

std::optional<QByteArray> find() {
    const QByteArray path = QFile::encodeName(expectedPath());
    struct stat info {};
    // access() alone would also accept a folder, where the execute bit means search, hence the
    // test for a regular file.
    if (::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.constData(), X_OK) == 0)
        return path;
    qCWarning(logTools, "no %s at %s: tools run without it, and what a tool leaves behind outside its "
                        "process group may outlive its run",
              programName.data(), path.constData());
    return std::nullopt;
}

}  // namespace

const std::optional<QByteArray>& path() {
    static const std::optional<QByteArray> found = find();
    return found;
}

}  // namespace kelto::SupervisorProgram
