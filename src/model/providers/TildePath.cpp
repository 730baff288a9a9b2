/*
 * Puts the home folder in place of a leading tilde; "~user/x" comes back unchanged.
 */
#include "model/providers/TildePath.h"

#include <QDir>

namespace kelto::TildePath {

QString expand(const QString& path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    // mid(1) keeps the slash.
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

}  // namespace kelto::TildePath
