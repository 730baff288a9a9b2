#include "model/providers/ProviderTools.h"

#include "core/ChildProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelto::ProviderRegistry {

namespace {

using EnvironmentEntries = QList<std::pair<QByteArray, QByteArray>>;

std::optional<QString> homeOfUser(const QString& user) {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwnam_r(QFile::encodeName(user).constData(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        !found || !found->pw_dir)
        return std::nullopt;
    return QFile::decodeName(found->pw_dir);
}

// "~" and "~/…" take the home folder, "~user/…" that user's home; a user the
// system does not know leaves the text as it is.
QString expandTilde(const QString& path) {
    if (!path.startsWith(u'~'))
        return path;
    const qsizetype slash = path.indexOf(u'/');
    const QString user = slash < 0 ? path.mid(1) : path.mid(1, slash - 1);
    const QString rest = slash < 0 ? QString() : path.mid(slash);
    if (user.isEmpty())
        return QDir::homePath() + rest;
    const std::optional<QString> home = homeOfUser(user);
    return home ? *home + rest : path;
}

bool hasNul(const QString& text) { return text.contains(QChar(u'\0')); }

// A folder has its execute bit too; only a regular file is a tool.
bool isExecutableFile(const QString& path) {
    if (path.isEmpty() || hasNul(path))
        return false;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {};
    return ::stat(encoded.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(encoded.constData(), X_OK) == 0;
}

// The absolute folders of the program's own PATH, in order. A desktop
// session hands its PATH on, so a tool installed by a version manager or a
// package manager's global folder is found as in the user's terminal; a
// relative entry would depend on the current folder and is skipped.
QStringList ownPathFolders() {
    QStringList folders;
    for (const QByteArray& entry : qgetenv("PATH").split(':')) {
        if (entry.startsWith('/'))
            folders << QFile::decodeName(entry);
    }
    return folders;
}

// The search folders, then the entries of `path` that are not among them.
// Empty entries are dropped; repeated ones stay.
QByteArray childPath(const QByteArray& path) {
    QByteArrayList entries;
    for (const QString& folder : searchFolders())
        entries << QFile::encodeName(folder);
    const QByteArrayList searched = entries;
    for (const QByteArray& entry : path.split(':')) {
        if (!entry.isEmpty() && !searched.contains(entry))
            entries << entry;
    }
    return entries.join(':');
}

// The process environment as bytes, so values that are not valid text reach
// the child unchanged. The first of repeated names wins, as for getenv().
EnvironmentEntries childEnvironment() {
    EnvironmentEntries entries;
    QByteArrayList names;
    QByteArray path;
    for (char** variable = environ; variable && *variable; ++variable) {
        const QByteArray entry(*variable);
        const qsizetype equals = entry.indexOf('=');
        if (equals <= 0 || names.contains(entry.left(equals)))
            continue;
        names << entry.left(equals);
        if (names.last() == "PATH")
            path = entry.mid(equals + 1);
        else
            entries.append({names.last(), entry.mid(equals + 1)});
    }
    entries.append({"PATH", childPath(path)});
    return entries;
}

QDeadlineTimer deadlineAfter(double seconds) {
    if (std::isnan(seconds) || seconds <= 0)
        return QDeadlineTimer(0);
    if (seconds >= 1e9)
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return QDeadlineTimer(qint64(std::ceil(seconds * 1000)));
}

// Null when the command line cannot be handed to a program: an argument or
// folder with a NUL character would be cut short by the system.
std::optional<ChildProcess::Launch> launchFor(const QString& program, const QStringList& arguments,
                                              const QString& folder, bool mergeErrors) {
    if (hasNul(folder) || std::any_of(arguments.begin(), arguments.end(), hasNul))
        return std::nullopt;
    ChildProcess::Launch launch;
    // The lookup tested a relative path against the current folder, not the
    // child's working folder: run exactly the file it found.
    launch.program = QFile::encodeName(QDir::current().absoluteFilePath(program));
    for (const QString& argument : arguments)
        launch.arguments << QFile::encodeName(argument);
    for (const auto& [name, value] : childEnvironment())
        launch.environment << name + '=' + value;
    launch.folder = QFile::encodeName(folder);
    launch.mergeErrors = mergeErrors;
    return launch;
}

RunResult runChild(const QStringList& commandLine, double timeoutSeconds, const std::optional<QString>& folder,
                   bool mergeErrors, const ReplyComplete& replyComplete);

}  // namespace

QStringList searchFolders() {
    const QString home = QDir::homePath();
    return {home + QLatin1String("/.local/bin"), QStringLiteral("/opt/homebrew/bin"),
            QStringLiteral("/usr/local/bin"),    QStringLiteral("/usr/bin"),
            QStringLiteral("/bin"),              home + QLatin1String("/.bun/bin"),
            home + QLatin1String("/.cargo/bin")};
}

std::optional<QString> executable(const QString& nameOrPath) {
    const QString expanded = expandTilde(nameOrPath);
    if (expanded.contains(u'/'))
        return isExecutableFile(expanded) ? std::optional<QString>(expanded) : std::nullopt;
    for (const QString& folder : searchFolders() + ownPathFolders()) {
        const QString candidate = folder + u'/' + expanded;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

QHash<QString, QString> environment() {
    QHash<QString, QString> variables;
    for (const auto& [name, value] : childEnvironment())
        variables.insert(QString::fromLocal8Bit(name), QString::fromLocal8Bit(value));
    return variables;
}

RunResult run(const QStringList& commandLine, double timeoutSeconds, const std::optional<QString>& folder,
              const ReplyComplete& replyComplete) {
    return runChild(commandLine, timeoutSeconds, folder, false, replyComplete);
}

RunResult runWithErrors(const QStringList& commandLine, double timeoutSeconds, const std::optional<QString>& folder) {
    return runChild(commandLine, timeoutSeconds, folder, true, {});
}

namespace {
RunResult runChild(const QStringList& commandLine, double timeoutSeconds, const std::optional<QString>& folder,
                   bool mergeErrors, const ReplyComplete& replyComplete) {
    if (commandLine.isEmpty())
        return {};
    const std::optional<QString> program = executable(commandLine.first());
    if (!program)
        return {};
    const std::optional<ChildProcess::Launch> launch =
        launchFor(*program, commandLine.mid(1), folder.value_or(QDir::homePath()), mergeErrors);
    if (!launch)
        return {};
    const std::unique_ptr<ChildProcess> child = ChildProcess::start(*launch);
    if (!child)
        return {};
    const QDeadlineTimer deadline = deadlineAfter(timeoutSeconds);
    if (!child->readUntilEnd(deadline)) {
        child->stop();
        return {-2, {}};
    }
    // Nothing more can come once the output is closed: a complete reply
    // need not wait for the tool's exit.
    const bool replied = replyComplete && replyComplete(child->output());
    const std::optional<int> status =
        child->waitForExit(replied ? std::min(deadline, QDeadlineTimer(replyGraceMs)) : deadline);
    if (status)
        return {*status, child->takeOutput()};
    child->stop();
    if (replied)
        return {0, child->takeOutput()};
    return {-2, {}};
}

}  // namespace

}  // namespace kelto::ProviderRegistry
