#pragma once

#include "platform/Workspace.h"

#include <QDBusConnection>

#include <functional>

namespace kelto {

// Opens URLs and files through the desktop's opener (xdg-open and friends)
// and shows files through the file manager's org.freedesktop.FileManager1
// interface on the session bus.
class LinuxWorkspace : public Workspace {
    Q_OBJECT

public:
    // Hands a URL to the desktop; true when a handler took it.
    using Opener = std::function<bool(const QUrl&)>;

    static Opener desktopOpener();

    explicit LinuxWorkspace(QDBusConnection sessionBus, Opener opener = desktopOpener(),
                            int fileManagerTimeoutMs = 5000);

    bool openFile(const QString& path) override;
    void revealFiles(const QStringList& paths) override;
    // GNOME's previewer (org.gnome.NautilusPreviewer) where the session
    // has one; it shows one file at a time, the first.
    void previewFiles(const QStringList& paths) override;

protected:
    bool openPermittedUrl(const QUrl& url) override;

private:
    void openFolders(const QStringList& paths);

    QDBusConnection m_bus;
    Opener m_opener;
    int m_fileManagerTimeoutMs;
};

}  // namespace kelto
