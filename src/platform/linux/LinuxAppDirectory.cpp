#include "platform/linux/LinuxAppDirectory.h"

#include "core/Log.h"
#include "platform/LinuxDesktopExec.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace kelto {

namespace {

// Identifiers the program knows other applications by, and the desktop-file
// ids of their Linux counterparts (distribution package, Flatpak, Snap).
// Applications without a Linux build map to the desktop's own application
// for the same purpose, or to nothing.
const QHash<QString, QStringList>& knownApplications() {
    static const QHash<QString, QStringList> table{
        {"com.spotify.client", {"spotify.desktop", "com.spotify.Client.desktop", "spotify_spotify.desktop"}},
        {"com.anthropic.claudefordesktop", {"claude-desktop.desktop"}},
        {"com.anthropic.claude", {"claude-desktop.desktop"}},
        {"com.openai.codex", {}},
        {"com.openai.chat", {}},
        {"com.anysphere.sand", {}},
        {"com.microsoft.copilot-mac", {}},
        {"com.apple.clock", {"org.gnome.clocks.desktop", "org.kde.kclock.desktop"}},
        {"com.apple.iCal",
         {"org.gnome.Calendar.desktop", "org.kde.merkuro.calendar.desktop", "org.kde.kalendar.desktop",
          "org.gnome.Evolution.desktop"}},
        {"com.apple.weather", {"org.gnome.Weather.desktop", "org.kde.kweather.desktop"}},
        {"com.apple.reminders", {"org.gnome.Todo.desktop", "org.gnome.Evolution.desktop"}},
        {"com.apple.ActivityMonitor",
         {"org.gnome.SystemMonitor.desktop", "gnome-system-monitor.desktop", "org.kde.plasma-systemmonitor.desktop",
          "org.kde.ksysguard.desktop", "xfce4-taskmanager.desktop", "mate-system-monitor.desktop",
          "lxtask.desktop"}},
        {"com.apple.Passwords",
         {"org.gnome.seahorse.Application.desktop", "org.kde.kwalletmanager5.desktop", "org.gnome.World.Secrets.desktop"}},
        {"com.apple.keychainaccess", {"org.gnome.seahorse.Application.desktop", "org.kde.kwalletmanager5.desktop"}},
        {"com.1password.1password", {"1password.desktop"}},
        {"com.agilebits.onepassword7", {"1password.desktop"}},
        {"com.bitwarden.desktop", {"bitwarden.desktop", "com.bitwarden.desktop.desktop", "bitwarden_bitwarden.desktop"}},
        {"org.keepassxc.keepassxc", {"org.keepassxc.KeePassXC.desktop", "keepassxc_keepassxc.desktop"}},
        {"com.dashlane.dashlanephonefinal", {}},
        {"com.apple.notificationcenterui", {}},
    };
    return table;
}

// A desktop-file id is a file name: it may not reach outside the folders.
bool isPlainDesktopId(const QString& id) {
    return !id.isEmpty() && !id.startsWith(u'.') && !id.contains(u'/') && !id.contains(QChar(0));
}

QString absoluteFolder(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    return QDir::cleanPath(path) + QStringLiteral("/applications");
}

// "vendor-app.desktop" may be "vendor-app.desktop" or "vendor/app.desktop":
// each "-" may stand for a subfolder. Only existing subfolders are searched.
QString resolveInFolder(const QString& folder, const QString& id) {
    const QString direct = folder + u'/' + id;
    if (QFileInfo(direct).isFile())
        return direct;
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
        const QString subfolder = id.left(dash);
        if (subfolder.startsWith(u'.') || !QFileInfo(folder + u'/' + subfolder).isDir())
            continue;
        const QString found = resolveInFolder(folder + u'/' + subfolder, id.mid(dash + 1));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

}  // namespace

LinuxAppDirectory::LinuxAppDirectory() : LinuxAppDirectory(applicationFoldersFromEnvironment()) {}

LinuxAppDirectory::LinuxAppDirectory(QStringList applicationFolders) : m_folders(std::move(applicationFolders)) {}

QStringList LinuxAppDirectory::applicationFoldersFromEnvironment() {
    QStringList folders;
    QString dataHome = absoluteFolder(qEnvironmentVariable("XDG_DATA_HOME"));
    if (dataHome.isEmpty())
        dataHome = absoluteFolder(QDir::homePath() + QStringLiteral("/.local/share"));
    folders << dataHome;
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dataDirs.split(u':')) {
        const QString folder = absoluteFolder(dir);
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QStringList LinuxAppDirectory::desktopIds(const QString& appId) const {
    const auto known = knownApplications().constFind(appId);
    if (known != knownApplications().cend())
        return *known;
    if (!isPlainDesktopId(appId))
        return {};
    return {appId.endsWith(QLatin1String(".desktop")) ? appId : QString(appId % QLatin1String(".desktop"))};
}

bool LinuxAppDirectory::isInstalled(const QString& appId) const {
    return installedEntry(appId).has_value();
}

QString LinuxAppDirectory::desktopFile(const QString& appId) const {
    const auto entry = installedEntry(appId);
    return entry ? entry->path() : QString();
}

QString LinuxAppDirectory::displayName(const QString& appId) const {
    const auto entry = installedEntry(appId);
    return entry ? entry->localeString(QStringLiteral("Name")) : QString();
}

QString LinuxAppDirectory::iconName(const QString& appId) const {
    const auto entry = installedEntry(appId);
    return entry ? entry->string(QStringLiteral("Icon")) : QString();
}

QIcon LinuxAppDirectory::icon(const QString& appId) const {
    const QString name = iconName(appId);
    if (name.isEmpty())
        return {};
    return QDir::isAbsolutePath(name) ? QIcon(name) : QIcon::fromTheme(name);
}

bool LinuxAppDirectory::launch(const QString& appId, const QList<QUrl>& urls) {
    const auto entry = installedEntry(appId);
    if (!entry)
        return false;
    const auto commands = LinuxDesktopExec::commands(*entry, urls);
    if (!commands) {
        qCWarning(logPlatform, "Cannot launch %s: its Exec line is missing or malformed", qPrintable(entry->path()));
        return false;
    }
    QString workingFolder = entry->string(QStringLiteral("Path"));
    if (!QFileInfo(workingFolder).isDir())
        workingFolder.clear();
    bool allStarted = true;
    for (const QStringList& command : *commands) {
        const QString program = findProgram(command.first());
        if (program.isEmpty() || !QProcess::startDetached(program, command.mid(1), workingFolder)) {
            qCWarning(logPlatform, "Cannot start the program of %s", qPrintable(entry->path()));
            allStarted = false;
        }
    }
    return allStarted;
}

// The first candidate id that is installed decides; for each id the first
// folder that holds its file decides, even when that file hides it.
std::optional<LinuxDesktopEntry> LinuxAppDirectory::installedEntry(const QString& appId) const {
    for (const QString& id : desktopIds(appId)) {
        const QString path = findDesktopFile(id);
        if (path.isEmpty())
            continue;
        auto entry = LinuxDesktopEntry::load(path);
        if (entry && isUsable(*entry))
            return entry;
    }
    return std::nullopt;
}

QString LinuxAppDirectory::findDesktopFile(const QString& desktopId) const {
    for (const QString& folder : m_folders) {
        const QString path = resolveInFolder(folder, desktopId);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool LinuxAppDirectory::isUsable(const LinuxDesktopEntry& entry) {
    if (entry.string(QStringLiteral("Type")) != QLatin1String("Application") || entry.boolean(QStringLiteral("Hidden")))
        return false;
    const QString tryExec = entry.string(QStringLiteral("TryExec"));
    return tryExec.isEmpty() || !findProgram(tryExec).isEmpty();
}

// An absolute path that is executable, or a name found on PATH.
QString LinuxAppDirectory::findProgram(const QString& program) {
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        return file.isAbsolute() && file.isFile() && file.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

}  // namespace kelto
