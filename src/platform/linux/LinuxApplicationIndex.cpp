/*
 * Maps a program's file name to the application it belongs to, using a hash filled from desktop
 * entries. A lookup takes the lock, compares the folders' modification dates with those of the
 * last scan, and scans again when they differ. The scan walks the folders in order of precedence
 * and keeps one application for each program name. It writes mutable members from const methods,
 * so it must run only under the lock the lookup holds.
 */
#include "platform/linux/LinuxApplicationIndex.h"

#include "platform/linux/LinuxDesktopEntry.h"
#include "platform/linux/LinuxDesktopExec.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kelto {

namespace {

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
QString fileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// Programs that many desktop entries start with the real program as an
// argument: such a name says nothing about which application a process is.
bool isGenericStarter(const QString& program) {
    static const QStringList starters = {
        QStringLiteral("sh"),     QStringLiteral("bash"),    QStringLiteral("dash"),  QStringLiteral("zsh"),
        QStringLiteral("fish"),   QStringLiteral("python"),  QStringLiteral("python3"), QStringLiteral("perl"),
        QStringLiteral("node"),   QStringLiteral("java"),    QStringLiteral("electron"), QStringLiteral("flatpak"),
        QStringLiteral("snap"),   QStringLiteral("gjs"),     QStringLiteral("mono"),  QStringLiteral("wine"),
    };
    // The prefix tests catch versioned names that the list lacks, such as "electron28" or
    // "python3.11".
    return starters.contains(program) || program.startsWith(QLatin1String("electron")) ||
           program.startsWith(QLatin1String("python"));
}

// The program an entry starts; "env NAME=value program" starts program.
QString execProgram(const LinuxDesktopEntry& entry) {
    const std::optional<QList<QStringList>> commands = LinuxDesktopExec::commands(entry, {});
    if (!commands || commands->isEmpty())
        return {};
    QStringList words = commands->first();
    // "env A=1 B=2 /usr/bin/foo --new" loses "env" and both assignments, which leaves "foo" as the
    // program.
    if (!words.isEmpty() && fileName(words.first()) == QLatin1String("env")) {
        words.removeFirst();
        while (!words.isEmpty() && words.first().contains(u'=') && !words.first().startsWith(u'-'))
            words.removeFirst();
    }
    return words.isEmpty() ? QString() : fileName(words.first());
}

}  // namespace

LinuxApplicationIndex::LinuxApplicationIndex(QStringList folders) : m_folders(std::move(folders)) {}

std::optional<InstalledApplication> LinuxApplicationIndex::find(const QString& programName) const {
    if (programName.isEmpty())
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    // Read before the scan, so a folder that changes during it has a newer date at the next lookup
    // and is scanned again.
    const QList<QDateTime> dates = folderDates();
    if (!m_built || dates != m_builtFrom) {
        rebuild();
        m_builtFrom = dates;
        m_built = true;
    }
    const auto found = m_byProgram.constFind(programName);
    if (found == m_byProgram.constEnd())
        return std::nullopt;
    return *found;
}

// A missing folder gives an invalid date, which equals itself; its absence causes no rescans, but
// its creation does.
QList<QDateTime> LinuxApplicationIndex::folderDates() const {
    QList<QDateTime> dates;
    for (const QString& folder : m_folders)
        dates.append(QFileInfo(folder).lastModified());
    return dates;
}

void LinuxApplicationIndex::rebuild() const {
    m_byProgram.clear();
    QHash<QString, bool> shownByProgram;
    QSet<QString> seenIds;
    for (const QString& folder : m_folders) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // A desktop id defined in an earlier folder hides later ones.
            if (seenIds.contains(file))
                continue;
            // Marked before the entry is read: a file rejected below, for example with
            // Hidden=true, still hides the same id in later folders.
            seenIds.insert(file);
            const std::optional<Entry> entry = readEntry(folder + u'/' + file);
            if (!entry)
                continue;
            // Between two shown or two hidden entries the first one found stays; only a shown
            // entry replaces a hidden one.
            for (const QString& program : entry->programs) {
                // An entry that is shown in menus names the program better
                // than a hidden helper entry of the same program.
                if (m_byProgram.contains(program) && (shownByProgram.value(program) || !entry->shown))
                    continue;
                m_byProgram.insert(program, entry->application);
                shownByProgram.insert(program, entry->shown);
            }
        }
    }
}

std::optional<LinuxApplicationIndex::Entry> LinuxApplicationIndex::readEntry(const QString& path) {
    // Checked before loading, so that an oversized file is never parsed; exactly 262144 bytes
    // still pass.
    if (QFileInfo(path).size() > 256 * 1024)
        return std::nullopt;
    const std::optional<LinuxDesktopEntry> values = LinuxDesktopEntry::load(path);
    if (!values || values->string(QStringLiteral("Type")) != QLatin1String("Application") ||
        values->boolean(QStringLiteral("Hidden")) || values->boolean(QStringLiteral("Terminal")))
        return std::nullopt;
    Entry entry;
    entry.application = {values->localeString(QStringLiteral("Name")), fileName(path)};
    entry.shown = !values->boolean(QStringLiteral("NoDisplay"));
    // Both names lead to the application. With Exec "python3 main.py" and TryExec "foo", the
    // starter is dropped and only "foo" is kept.
    for (const QString& program : {execProgram(*values), fileName(values->string(QStringLiteral("TryExec")))}) {
        if (!program.isEmpty() && !isGenericStarter(program) && !entry.programs.contains(program))
            entry.programs.append(program);
    }
    if (entry.application.name.isEmpty() || entry.programs.isEmpty())
        return std::nullopt;
    return entry;
}

}  // namespace kelto
