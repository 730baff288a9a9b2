#include "model/shelf/OutputName.h"

#include <QFileInfo>

namespace kelto::OutputName {

namespace {

// The last path component without the text after its last dot.
QString baseName(const QString& source) {
    QString name = QFileInfo(source).fileName();
    if (name.isEmpty())  // a folder given with a trailing slash
        name = QFileInfo(source.chopped(1)).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

bool taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

QString path(const QString& source, const std::optional<QString>& suffix, const QString& extension,
             const QString& folder) {
    QString base = baseName(source);
    if (suffix)
        base += QStringLiteral(" (") + *suffix + QLatin1Char(')');
    const QString stem = folder + QLatin1Char('/') + base;
    QString candidate = stem + QLatin1Char('.') + extension;
    for (int n = 2; taken(candidate); ++n)
        candidate = stem + QLatin1Char(' ') + QString::number(n) + QLatin1Char('.') + extension;
    return candidate;
}

}  // namespace kelto::OutputName
