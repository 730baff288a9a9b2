/*
 * Works out the program's folders from the environment and makes the private ones. The data, cache
 * and config functions only build paths; ensureFolder() is there to create them. runtimeFolder()
 * keeps its folder in a static behind a mutex, and freshRuntimeFolder() makes further folders
 * inside it. The maker and isInRuntimeFolders() share runtimeFolderPrefix(), so a change to the
 * naming reaches both.
 */
#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace kelto::AppPaths {

namespace {

// The value of an XDG variable when it is an absolute path; otherwise the
// default below the home folder.
QString baseFolder(const char* variable, const QString& homeRelativeDefault) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + u'/' + homeRelativeDefault);
}

// lstat does not follow a link, so a link put in the folder's place fails S_ISDIR. The mask takes
// in the setuid, setgid and sticky bits too: 02700 is refused like 0755.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

// Stricter than baseFolder(): the folder must exist already, because mkdtemp makes only the last
// part of a path.
bool isUsableFolder(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

QString runtimeBase() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return isUsableFolder(runtime) ? QDir::cleanPath(runtime) : QDir::tempPath();
}

QString runtimeFolderPrefix(const QString& base) { return base + QStringLiteral("/kelto-"); }

// mkdtemp makes the folder exclusively with mode 0700 and a random name.
std::optional<QString> makePrivateFolder(const QString& namePrefix) {
    // mkdtemp writes the random letters over the six X in this buffer, which holds the real name
    // afterwards.
    QByteArray pattern = QFile::encodeName(namePrefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    return QFile::decodeName(pattern);
}

}  // namespace

QString applicationFolder() {
    return baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/kelto");
}

QString cachesFolder() {
    return baseFolder("XDG_CACHE_HOME", QStringLiteral(".cache")) + QStringLiteral("/app.kelto.mac");
}

QString configHome() { return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString configFolder() { return configHome() + QStringLiteral("/kelto"); }

std::optional<QString> runtimeFolder() {
    static std::mutex mutex;
    static QString current;
    std::lock_guard lock(mutex);
    const QString base = runtimeBase();
    // Checked and made under one lock, so two threads cannot each make a folder.
    if (!current.isEmpty() && QFileInfo(current).path() == base && isPrivateFolder(current))
        return current;
    const std::optional<QString> made = makePrivateFolder(runtimeFolderPrefix(base));
    // A failure empties the stored name, so the next call tries again.
    current = made.value_or(QString());
    return made;
}

std::optional<QString> freshRuntimeFolder(const QString& prefix) {
    if (prefix.isEmpty() || prefix.contains(u'/') || prefix.contains(QChar(0)))
        return std::nullopt;
    const std::optional<QString> parent = runtimeFolder();
    if (!parent)
        return std::nullopt;
    return makePrivateFolder(*parent + u'/' + prefix + u'-');
}

bool isInRuntimeFolders(const QString& path) {
    const QString prefix = runtimeFolderPrefix(runtimeBase());
    // Compared as text. With the base /tmp, "/tmp/kelto-ab12cd/run.sh" passes; "/tmp/kelto-ab12cd"
    // has no slash after the prefix and "/tmp/kelto-/run.sh" has no name before it, so both fail.
    return path.startsWith(prefix) && path.indexOf(u'/', prefix.size()) > prefix.size();
}

bool ensureFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    // The recursion makes the parents first and ends at the root, which is its own parent: for
    // /a/b/c with only /a present, it makes /a/b, then /a/b/c.
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !ensureFolder(parent))
        return false;
    if (::mkdir(QFile::encodeName(absolute).constData(), 0700) == 0)
        return true;
    // Someone else may have made the folder since the check above; that counts as success, but a
    // file of that name does not.
    return errno == EEXIST && QFileInfo(absolute).isDir();
}

std::optional<QString> childPath(const QString& folder, QStringView name) {
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        return std::nullopt;
    return QString(folder + u'/' + name);
}

}  // namespace kelto::AppPaths
