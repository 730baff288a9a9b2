#include "model/shelf/OutputName.h"

#include "core/Text.h"

#include <QFile>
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

// `base` followed by `tail`, the base cut short at a character's end where both would not fit in a name.
QString fittedName(const QString& base, const QString& tail) {
    const qsizetype room = maxNameBytes - QFile::encodeName(tail).size();
    QString cut = base;
    for (qsizetype count = Text::graphemeCount(base); count > 0 && QFile::encodeName(cut).size() > room; --count)
        cut = Text::graphemePrefix(base, count - 1);
    return cut + tail;
}

}  // namespace

QString path(const QString& source, const std::optional<QString>& suffix, const QString& extension,
             const QString& folder) {
    const QString base = baseName(source);
    const QString marked = suffix ? QStringLiteral(" (") + *suffix + QLatin1Char(')') : QString();
    const auto named = [&](const QString& number) -> QString {
        return folder + QLatin1Char('/') + fittedName(base, marked + number + QLatin1Char('.') + extension);
    };
    QString candidate = named({});
    for (int n = 2; taken(candidate); ++n)
        candidate = named(QLatin1Char(' ') + QString::number(n));
    return candidate;
}

}  // namespace kelto::OutputName
