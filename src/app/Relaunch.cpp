/*
 * Builds what a relaunch hands from one process to the next and reads it back on the other side.
 * arguments() filters the old command line, start() puts the two marks into the child's
 * environment alone, and takeSuccessorMark() reads them in the new process. Reading also erases
 * them, so a second call reports no relaunch.
 */
#include "app/Relaunch.h"

#include "core/Log.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace kelto::Relaunch {

QStringList arguments(const QStringList& commandLine) {
    QStringList kept;
    for (qsizetype i = 1; i < commandLine.size(); ++i) {
        const QString& argument = commandLine.at(i);
        // A dash word is a key only when a word follows it: `-a -b x` keeps `-a -b` as a pair and
        // then `x` alone. A last `-a` or a lone `-` is kept as a plain argument.
        if (argument.size() > 1 && argument.startsWith(u'-') && i + 1 < commandLine.size()) {
            // The value belongs to the key, whatever it looks like.
            if (argument != u"-AppleLanguages")
                kept << argument << commandLine.at(i + 1);
            ++i;
        } else if (!argument.startsWith(QLatin1String("kelto:"), Qt::CaseInsensitive)) {
            kept << argument;
        }
    }
    return kept;
}

bool start(const QString& program, const QStringList& arguments, const QString& settingsPage) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(successorVariable), QStringLiteral("1"));
    // A page inherited from this process's own environment would otherwise reach the successor
    // when `settingsPage` is empty.
    environment.remove(QString::fromLatin1(settingsPageVariable));
    if (!settingsPage.isEmpty())
        environment.insert(QString::fromLatin1(settingsPageVariable), settingsPage);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        qCWarning(logCore) << "cannot start kelto again:" << process.errorString();
        return false;
    }
    return true;
}

SuccessorMark takeSuccessorMark() {
    SuccessorMark mark{qEnvironmentVariableIsSet(successorVariable), qEnvironmentVariable(settingsPageVariable)};
    qunsetenv(successorVariable);
    qunsetenv(settingsPageVariable);
    // Only a relaunch asks for the settings this way.
    if (!mark.relaunched)
        mark.settingsPage.clear();
    return mark;
}

}  // namespace kelto::Relaunch
