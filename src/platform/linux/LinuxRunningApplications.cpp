/*
 * Finds an application's processes by scanning /proc anew on each call and comparing program file
 * names with those listed for the identifier. The result is sorted by process id.
 */
#include "platform/linux/LinuxRunningApplications.h"

#include "platform/linux/LinuxProcessTable.h"

#include <QFile>

#include <algorithm>

namespace kelto {

namespace {

// The program names under which other applications run on Linux.
QHash<QString, QStringList> knownPrograms() {
    return {
        {QStringLiteral("com.anysphere.sand"), {QStringLiteral("grok-bot"), QStringLiteral("Grok Bot")}},
    };
}

// The first word of the command line; empty for kernel threads and zombies.
QString commandName(const LinuxProcessTable& processes, qint32 pid) {
    // The arguments are separated by zero bytes, so the text is cut at the first one:
    // "/usr/bin/tool", a zero byte and "--flag" give "tool".
    const QByteArray line = processes.readFile(pid, "cmdline");
    return LinuxProcessTable::fileName(QFile::decodeName(line.left(qstrnlen(line.constData(), size_t(line.size())))));
}

}  // namespace

LinuxRunningApplications::LinuxRunningApplications() : LinuxRunningApplications(knownPrograms()) {}

LinuxRunningApplications::LinuxRunningApplications(QHash<QString, QStringList> programNames)
    : m_programNames(std::move(programNames)) {}

QList<qint64> LinuxRunningApplications::processIds(const QString& appId) const {
    const QStringList names = m_programNames.value(appId);
    // An unknown identifier has no names to match, so the scan is spared.
    if (names.isEmpty())
        return {};
    const LinuxProcessTable processes;
    QList<qint64> found;
    for (const qint32 pid : processes.processIds()) {
        if (!processes.isOwn(pid))
            continue;
        // Either name is enough, since a program can be started with a first word that differs
        // from its executable.
        if (names.contains(LinuxProcessTable::fileName(processes.link(pid, "exe"))) ||
            names.contains(commandName(processes, pid)))
            found << pid;
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace kelto
