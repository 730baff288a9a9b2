/*
 * Switches start at login on and off by writing or removing a desktop entry in the user's
 * autostart folder. The on/off state lives in that file alone: isEnabled() loads it on every call,
 * and setEnabled() keeps no copy of what it did. entryText() composes the complete entry around
 * the quoted path of the program.
 */
#include "platform/linux/LinuxLoginItem.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "platform/linux/LinuxDesktopEntry.h"

#include <QFile>
#include <QStandardPaths>

namespace kelto {

namespace {
// Quotes an Exec argument: inside double quotes, `"`, `` ` ``, `$` and `\`
// are escaped with a backslash; then the desktop file's own escaping
// doubles every backslash.
QString quotedExecArgument(const QString& argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // Has to follow the quoting, so that the backslashes added above are doubled too: a$b becomes
    // "a\$b" and then "a\\$b".
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    // A percent sign starts a field code in Exec, so a literal one is written twice: 50%off
    // becomes 50%%off.
    return quoted.replace(QStringLiteral("%"), QStringLiteral("%%"));
}
}  // namespace

LinuxLoginItem::LinuxLoginItem(QString executable) : m_executable(std::move(executable)) {}

QString LinuxLoginItem::entryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/kelto.desktop");
}

QByteArray LinuxLoginItem::entryText(const QString& executable) {
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=kelto\n"
                             "Exec=") +
           quotedExecArgument(executable).toUtf8() +
           QByteArrayLiteral("\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n");
}

bool LinuxLoginItem::isEnabled() const {
    const auto entry = LinuxDesktopEntry::load(entryPath());
    return entry && !entry->boolean(QStringLiteral("Hidden")) &&
           entry->string(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
}

bool LinuxLoginItem::setEnabled(bool enabled) {
    const QString path = entryPath();
    if (!enabled) {
        // An entry that is already absent counts as removed, so switching off twice succeeds.
        const bool removed = !QFile::exists(path) || QFile::remove(path);
        if (!removed)
            qCWarning(logPlatform) << "cannot remove the autostart entry" << path;
        return removed;
    }
    // The text is written whole, without merging, so an earlier Hidden=true does not survive
    // switching on.
    const auto result = AtomicFile::write(path, entryText(m_executable), AtomicFile::ownerReadWrite(),
                                          AtomicFile::Folders::Create);
    if (!result.ok)
        qCWarning(logPlatform) << "cannot write the autostart entry:" << result.error;
    return result.ok;
}

}  // namespace kelto
