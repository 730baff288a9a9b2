/*
 * Finds installed applications by their desktop files and starts them. An identifier becomes a
 * list of candidate desktop-file ids, each is looked up in the application folders in order of
 * precedence, and the first usable entry answers the question. The questions about a single
 * identifier and launch() share this path through installedEntry, so they agree on which entry is
 * meant. That path reads the files afresh on each call, which lets it notice changes on disk
 * without a refresh. Finding an application by its program name is left to m_byProgram, built over
 * the same folders.
 */
#include "platform/linux/LinuxAppDirectory.h"

#include "core/Log.h"
#include "platform/linux/LinuxDesktopExec.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace kelto {

using namespace Qt::StringLiterals;

namespace {

// Identifiers the program knows other applications by (their names on
// other systems, or the desktop-file id of one of their packagings), and the
// desktop-file ids of their Linux counterparts (distribution package,
// Flatpak, Snap). Applications without a Linux build map to the desktop's
// own application for the same purpose, or to nothing.
const QHash<QString, QStringList>& knownApplications() {
    // An empty list differs from a missing key: it says that nothing on Linux corresponds, and
    // desktopIds then tries no file, while an unlisted identifier is taken as a desktop-file id
    // itself. Keys are compared with their case, so two spellings need two rows.
    static const QHash<QString, QStringList> table{
        {u"com.spotify.client"_s,
         {u"spotify.desktop"_s, u"com.spotify.Client.desktop"_s, u"spotify_spotify.desktop"_s}},
        {u"com.anthropic.claudefordesktop"_s, {u"claude-desktop.desktop"_s}},
        {u"com.anthropic.claude"_s, {u"claude-desktop.desktop"_s}},
        {u"com.openai.codex"_s, {}},
        {u"com.openai.chat"_s, {}},
        {u"com.anysphere.sand"_s, {}},
        {u"com.microsoft.copilot-mac"_s, {}},
        {u"com.apple.clock"_s, {u"org.gnome.clocks.desktop"_s, u"org.kde.kclock.desktop"_s}},
        {u"com.apple.iCal"_s,
         {u"org.gnome.Calendar.desktop"_s, u"org.kde.merkuro.calendar.desktop"_s, u"org.kde.kalendar.desktop"_s,
          u"org.gnome.Evolution.desktop"_s}},
        {u"com.apple.weather"_s, {u"org.gnome.Weather.desktop"_s, u"org.kde.kweather.desktop"_s}},
        {u"com.apple.reminders"_s, {u"org.gnome.Todo.desktop"_s, u"org.gnome.Evolution.desktop"_s}},
        {u"com.apple.ActivityMonitor"_s,
         {u"org.gnome.SystemMonitor.desktop"_s, u"gnome-system-monitor.desktop"_s,
          u"org.kde.plasma-systemmonitor.desktop"_s, u"org.kde.ksysguard.desktop"_s, u"xfce4-taskmanager.desktop"_s,
          u"mate-system-monitor.desktop"_s, u"lxtask.desktop"_s}},
        {u"com.apple.Passwords"_s,
         {u"org.gnome.seahorse.Application.desktop"_s, u"org.kde.kwalletmanager5.desktop"_s,
          u"org.gnome.World.Secrets.desktop"_s}},
        {u"com.apple.keychainaccess"_s,
         {u"org.gnome.seahorse.Application.desktop"_s, u"org.kde.kwalletmanager5.desktop"_s}},
        {u"com.1password.1password"_s, {u"1password.desktop"_s}},
        {u"com.agilebits.onepassword7"_s, {u"1password.desktop"_s}},
        {u"com.bitwarden.desktop"_s,
         {u"bitwarden.desktop"_s, u"com.bitwarden.desktop.desktop"_s, u"bitwarden_bitwarden.desktop"_s}},
        {u"org.keepassxc.keepassxc"_s, {u"org.keepassxc.KeePassXC.desktop"_s, u"keepassxc_keepassxc.desktop"_s}},
        {u"org.keepassxc.KeePassXC"_s, {u"org.keepassxc.KeePassXC.desktop"_s, u"keepassxc_keepassxc.desktop"_s}},
        {u"org.kde.kwalletmanager5"_s,
         {u"org.kde.kwalletmanager5.desktop"_s, u"org.kde.kwalletmanager.desktop"_s}},
        {u"com.dashlane.dashlanephonefinal"_s, {}},
        {u"com.apple.notificationcenterui"_s, {}},
    };
    return table;
}

// A desktop-file id is a file name: it may not reach outside the folders.
bool isPlainDesktopId(const QString& id) {
    // Barring a slash and a leading dot keeps out paths, ".." and hidden files.
    return !id.isEmpty() && !id.startsWith(u'.') && !id.contains(u'/') && !id.contains(QChar(0));
}

QString absoluteFolder(const QString& path) {
    // The XDG base directory rules accept absolute paths only. An empty result tells the callers
    // to leave the entry out or use a default.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    // Cleaning makes "/usr/share/" and "/usr/share" the same text, which the check for duplicates
    // relies on.
    return QDir::cleanPath(path) + QStringLiteral("/applications");
}

// "vendor-app.desktop" may be "vendor-app.desktop" or "vendor/app.desktop":
// each "-" may stand for a subfolder. Only existing subfolders are searched.
QString resolveInFolder(const QString& folder, const QString& id) {
    const QString direct = folder + u'/' + id;
    if (QFileInfo(direct).isFile())
        return direct;
    // For "a-b-c.desktop" this tries "a/b-c.desktop", within folder a also "a/b/c.desktop", and
    // last "a-b/c.desktop". A dash at the very start ends the loop, as it would leave an empty
    // folder name.
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
        const QString subfolder = id.left(dash);
        // The dot has to be checked at each level: in "a-..-b.desktop" the whole id begins
        // harmlessly, but the part left for folder a begins with "..".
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

LinuxAppDirectory::LinuxAppDirectory(QStringList applicationFolders)
    : m_folders(std::move(applicationFolders)), m_byProgram(m_folders) {}

// The order is the precedence: the user's own folder comes first, so a file there overrides one of
// the same id in the system folders.
QStringList LinuxAppDirectory::applicationFoldersFromEnvironment() {
    QStringList folders;
    QString dataHome = absoluteFolder(qEnvironmentVariable("XDG_DATA_HOME"));
    if (dataHome.isEmpty())
        dataHome = absoluteFolder(QDir::homePath() + QStringLiteral("/.local/share"));
    folders << dataHome;
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // Unset and empty are treated alike, and the standard's default folders are used.
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dataDirs.split(u':')) {
        const QString folder = absoluteFolder(dir);
        // Empty and relative parts of the list are dropped here. A folder named twice keeps its
        // first, stronger place.
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QStringList LinuxAppDirectory::desktopIds(const QString& appId) const {
    // The table comes before the suffix check below, because an identifier may itself end in
    // ".desktop" without being the name of a file.
    const auto known = knownApplications().constFind(appId);
    if (known != knownApplications().cend())
        return *known;
    if (!isPlainDesktopId(appId))
        return {};
    // "editor" becomes "editor.desktop", while "editor.desktop" stays as it is. The explicit
    // QString gives both branches one type, since "%" yields a string builder.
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
    // Icon holds either a file's full path or a name to look up in the icon theme; fromTheme may
    // return a null icon when the theme lacks it.
    return QDir::isAbsolutePath(name) ? QIcon(name) : QIcon::fromTheme(name);
}

bool LinuxAppDirectory::launch(const QString& appId, const QList<QUrl>& urls) {
    const auto entry = installedEntry(appId);
    if (!entry)
        return false;
    const auto commands = LinuxDesktopExec::commands(*entry, urls);
    // None means the command line could not be made out, so nothing is started at all.
    if (!commands) {
        qCWarning(logPlatform, "Cannot launch %s: its Exec line is missing or malformed", qPrintable(entry->path()));
        return false;
    }
    QString workingFolder = entry->string(QStringLiteral("Path"));
    // An empty or missing folder is cleared, and the program then starts in this process's working
    // folder instead of failing.
    if (!QFileInfo(workingFolder).isDir())
        workingFolder.clear();
    bool allStarted = true;
    // One launch may need several commands. A failed one does not stop the rest, so false can also
    // mean that some were started. Each command must hold at least the program, as first()
    // requires.
    for (const QStringList& command : *commands) {
        const QString program = findProgram(command.first());
        // The program is looked up first, with the same rules as for TryExec. True from
        // startDetached says only that the process started, not that it went on running.
        if (program.isEmpty() || !QProcess::startDetached(program, command.mid(1), workingFolder)) {
            qCWarning(logPlatform, "Cannot start the program of %s", qPrintable(entry->path()));
            allStarted = false;
        }
    }
    return allStarted;
}

std::optional<InstalledApplication> LinuxAppDirectory::applicationOfProgram(const QString& programName) const {
    return m_byProgram.find(programName);
}

// The first candidate id that is installed decides; for each id the first
// folder that holds its file decides, even when that file hides it.
std::optional<LinuxDesktopEntry> LinuxAppDirectory::installedEntry(const QString& appId) const {
    for (const QString& id : desktopIds(appId)) {
        const QString path = findDesktopFile(id);
        if (path.isEmpty())
            continue;
        // One file is loaded per id. If it is hidden, unreadable or unusable, the search goes on
        // with the next id and not with the same id in a later folder: a user's copy marked Hidden
        // thus removes the system's entry.
        auto entry = LinuxDesktopEntry::load(path);
        if (entry && isUsable(*entry))
            return entry;
    }
    return std::nullopt;
}

QString LinuxAppDirectory::findDesktopFile(const QString& desktopId) const {
    for (const QString& folder : m_folders) {
        // All spellings of the id, subfolders included, are tried in one folder before the next,
        // so the folder order outweighs the spelling.
        const QString path = resolveInFolder(folder, desktopId);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool LinuxAppDirectory::isUsable(const LinuxDesktopEntry& entry) {
    // Links and directories also have desktop files, and Hidden marks an entry as deleted.
    // NoDisplay is not looked at, so an entry kept out of menus still counts as installed.
    if (entry.string(QStringLiteral("Type")) != QLatin1String("Application") || entry.boolean(QStringLiteral("Hidden")))
        return false;
    const QString tryExec = entry.string(QStringLiteral("TryExec"));
    // TryExec is optional. Where it is given, the entry counts only if that program exists, which
    // rules out files left behind by a removed package.
    return tryExec.isEmpty() || !findProgram(tryExec).isEmpty();
}

// An absolute path that is executable, or a name found on PATH.
QString LinuxAppDirectory::findProgram(const QString& program) {
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        // A path with a slash must be absolute: "bin/tool" gives an empty result and is not
        // searched for on PATH or resolved against the working folder.
        return file.isAbsolute() && file.isFile() && file.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

}  // namespace kelto
