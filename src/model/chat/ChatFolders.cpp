/*
 * Checks a folder by its real location rather than by the path as written.
 */
#include "model/chat/ChatFolders.h"

#include <QDir>
#include <QFileInfo>

namespace kelto::ChatFolders {

bool validCodeFolder(const QString& path) {
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir())
        return false;
    // Both sides are resolved, so a link or a ".." path leading to the home folder is refused too.
    const QString resolved = info.canonicalFilePath();
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    return resolved != QLatin1String("/") && resolved != home;
}

}  // namespace kelto::ChatFolders
