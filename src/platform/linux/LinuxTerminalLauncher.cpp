/*
 * Starts a program in the first candidate terminal that resolves to an executable and launches,
 * and logs a warning when none does.
 */
#include "platform/linux/LinuxTerminalLauncher.h"

#include "core/Log.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kelto {

namespace {
// A name is looked up on PATH; a path must be an executable file.
QString resolve(const QString& terminal) {
    if (!terminal.contains(u'/'))
        return QStandardPaths::findExecutable(terminal);
    // A relative path such as "./term" contains a slash but is not absolute, so it gives an empty
    // result and is skipped.
    const QFileInfo file(terminal);
    return file.isAbsolute() && file.isFile() && file.isExecutable() ? terminal : QString();
}
}  // namespace

QStringList LinuxTerminalLauncher::candidates() {
    QStringList terminals{QStringLiteral("x-terminal-emulator")};
    const QString chosen = qEnvironmentVariable("TERMINAL");
    // Avoids trying the same name twice.
    if (!chosen.isEmpty() && !terminals.contains(chosen))
        terminals << chosen;
    return terminals;
}

bool LinuxTerminalLauncher::run(const QString& program) {
    for (const QString& terminal : candidates()) {
        const QString path = resolve(terminal);
        // True means the terminal started; whether `program` then ran inside it is not known here.
        if (!path.isEmpty() && QProcess::startDetached(path, {QStringLiteral("-e"), program}))
            return true;
    }
    qCWarning(logPlatform, "No terminal could be started (tried x-terminal-emulator and $TERMINAL)");
    return false;
}

}  // namespace kelto
