/*
 * Opens URLs, files and folders through an injectable opener, and asks the desktop over the
 * session bus to show or preview files. openFile and openPermittedUrl return the opener's own
 * answer at once. revealFiles and previewFiles return before the outcome is known: they send an
 * asynchronous D-Bus call, and a watcher falls back to the opener when the call fails or times
 * out. With no bus connection they take that fallback directly.
 */
#include "platform/linux/LinuxWorkspace.h"

#include "core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>

namespace kelto {

namespace {
// A relative path is resolved against this process's working directory, because the program that
// receives the URL may run in another one.
QUrl localFileUrl(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}
}  // namespace

LinuxWorkspace::Opener LinuxWorkspace::desktopOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

LinuxWorkspace::LinuxWorkspace(QDBusConnection sessionBus, Opener opener, int fileManagerTimeoutMs)
    : m_bus(std::move(sessionBus)), m_opener(std::move(opener)), m_fileManagerTimeoutMs(fileManagerTimeoutMs) {}

bool LinuxWorkspace::openPermittedUrl(const QUrl& url) {
    return m_opener(url);
}

bool LinuxWorkspace::openFile(const QString& path) {
    if (path.isEmpty())
        return false;
    return m_opener(localFileUrl(path));
}

void LinuxWorkspace::revealFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    if (!m_bus.isConnected()) {
        openFolders(paths);
        return;
    }
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromUtf8(localFileUrl(path).toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // No startup notification id: the file manager raises its window itself.
    call << uris << QString();
    // The watcher is a child of this object, which is also the connection's context, so a reply
    // that comes after destruction calls nothing. The lambda keeps its own copy of the paths,
    // since the caller's list may be gone by then.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_fileManagerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, paths](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (!done->isError())
            return;
        qCInfo(logPlatform, "No file manager showed the files (%s); opening their folders",
               qPrintable(done->error().name()));
        openFolders(paths);
    });
}

void LinuxWorkspace::previewFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    if (!m_bus.isConnected()) {
        openFile(paths.first());
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.NautilusPreviewer"), QStringLiteral("/org/gnome/NautilusPreviewer"),
        QStringLiteral("org.gnome.NautilusPreviewer"), QStringLiteral("ShowFile"));
    // No parent window; a second call for the file shown closes it.
    call << QString::fromUtf8(localFileUrl(paths.first()).toEncoded()) << 0 << true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_fileManagerTimeoutMs), this);
    // Only the first path is captured, as it is the only one sent to the previewer and the only
    // one the fallback opens.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, path = paths.first()](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (!done->isError())
            return;
        qCInfo(logPlatform, "No previewer showed the file (%s); opening it", qPrintable(done->error().name()));
        openFile(path);
    });
}

// Each folder once, in the order of the files.
void LinuxWorkspace::openFolders(const QStringList& paths) {
    // For /a/x.png, /b/y.png and /a/z.png this opens /a and then /b. The linear search keeps the
    // order, which a set would lose.
    QStringList folders;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        m_opener(QUrl::fromLocalFile(folder));
}

}  // namespace kelto
