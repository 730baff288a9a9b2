#pragma once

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
class DesktopApplicationIndex {
public:
    struct Application {
        QString name;       // the entry's name in the interface language
        QString desktopId;  // the desktop file's id, such as "code.desktop"
        bool operator==(const Application&) const = default;
    };

    // The folders of the environment: $XDG_DATA_HOME/applications, then each
    // of $XDG_DATA_DIRS/applications.
    DesktopApplicationIndex();
    // These folders, in order of precedence.
    explicit DesktopApplicationIndex(QStringList folders);

    // The application whose program has the file name `programName`.
    std::optional<Application> find(const QString& programName);

private:
    struct Entry {
        Application application;
        QStringList programs;
        bool shown = true;
    };

    static QStringList foldersFromEnvironment();
    static std::optional<Entry> readEntry(const QString& path);
    QList<QDateTime> folderDates() const;
    void rebuild();

    const QStringList m_folders;
    std::mutex m_mutex;
    QList<QDateTime> m_builtFrom;
    bool m_built = false;
    QHash<QString, Application> m_byProgram;
};

}  // namespace kelto
