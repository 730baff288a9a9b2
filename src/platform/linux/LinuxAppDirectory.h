#pragma once

#include "platform/AppDirectory.h"
#include "platform/linux/LinuxApplicationIndex.h"
#include "platform/linux/LinuxDesktopEntry.h"

#include <QStringList>

#include <optional>

namespace kelto {

// Applications as desktop entries: an application is installed when one of
// its desktop files is found in the applications folders and is neither
// hidden nor missing its program (TryExec). Identifiers of other platforms
// are mapped to the desktop-file ids their Linux builds use; any other
// identifier is taken as a desktop-file id itself.
class LinuxAppDirectory : public AppDirectory {
    Q_OBJECT

public:
    // The applications folders of the environment, in order of precedence.
    LinuxAppDirectory();
    // These applications folders, in order of precedence.
    explicit LinuxAppDirectory(QStringList applicationFolders);

    // $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS/applications;
    // unset, empty or relative entries fall back or are skipped.
    static QStringList applicationFoldersFromEnvironment();

    bool isInstalled(const QString& appId) const override;
    // Identifiers of other platforms map to their Linux builds' ids; any
    // other identifier is taken as a desktop-file id itself.
    QStringList desktopIds(const QString& appId) const override;
    QString desktopFile(const QString& appId) const override;
    QString displayName(const QString& appId) const override;
    QString iconName(const QString& appId) const override;
    QIcon icon(const QString& appId) const override;
    bool launch(const QString& appId, const QList<QUrl>& urls = {}) override;
    std::optional<InstalledApplication> applicationOfProgram(const QString& programName) const override;

private:
    std::optional<LinuxDesktopEntry> installedEntry(const QString& appId) const;
    QString findDesktopFile(const QString& desktopId) const;
    static bool isUsable(const LinuxDesktopEntry& entry);
    static QString findProgram(const QString& program);

    QStringList m_folders;
    LinuxApplicationIndex m_byProgram;
};

}  // namespace kelto
