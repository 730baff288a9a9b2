#pragma once

#include "platform/AppDirectory.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

namespace kelto {

// The graphical applications installed on this machine, found by the file
// name of the program they run. An agent started in an editor's built-in
// terminal has that editor's program among its ancestors; this index says
// which application that program belongs to.
//
// Built from the desktop entries of the applications folders; entries that
// are hidden, that run in a terminal or that are no application are left
// out. Rebuilt when one of the folders changes. Safe to use from any thread.
class LinuxApplicationIndex {
public:
    // These applications folders, in order of precedence.
    explicit LinuxApplicationIndex(QStringList folders);

    // The application whose program has the file name `programName`.
    std::optional<InstalledApplication> find(const QString& programName) const;

private:
    struct Entry {
        InstalledApplication application;
        QStringList programs;
        bool shown = true;
    };

    static std::optional<Entry> readEntry(const QString& path);
    QList<QDateTime> folderDates() const;
    void rebuild() const;

    const QStringList m_folders;
    mutable std::mutex m_mutex;
    mutable QList<QDateTime> m_builtFrom;
    mutable bool m_built = false;
    mutable QHash<QString, InstalledApplication> m_byProgram;
};

}  // namespace kelto
