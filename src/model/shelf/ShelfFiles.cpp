#include "model/shelf/ShelfFiles.h"

#include "core/BoundedRead.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>

namespace kelto {

QList<QUrl> ShelfFiles::draggedFiles(const QMimeData* mime) {
    QList<QUrl> files;
    if (!mime || !mime->hasUrls())
        return files;
    // A NUL would end a path early wherever the system reads it, so that
    // another file than the one named is taken.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty() && !url.toLocalFile().contains(QChar(0)))
            files.append(url);
    return files;
}

bool ShelfFiles::carriesFiles(const QMimeData* mime) {
    return !draggedFiles(mime).isEmpty();
}

bool ShelfFiles::sameFile(const QString& shelved, const QString& candidate) {
    const QFileInfo first(shelved);
    const QFileInfo second(candidate);
    if (first.fileName() != second.fileName() || !first.exists() || !second.exists())
        return false;
    if (first.isDir() != second.isDir() || first.lastModified() != second.lastModified())
        return false;
    // A folder has no size of its own to compare: name and time decide.
    if (first.isDir())
        return true;
    if (first.size() != second.size())
        return false;
    return first.size() > contentCompareLimit || sameContent(shelved, candidate);
}

bool ShelfFiles::sameContent(const QString& first, const QString& second) {
    QFile a;
    QFile b;
    if (BoundedRead::open(a, first) != BoundedRead::Failure::None ||
        BoundedRead::open(b, second) != BoundedRead::Failure::None)
        return false;
    constexpr qint64 chunk = 256 * 1024;
    while (!a.atEnd() || !b.atEnd()) {
        const QByteArray left = a.read(chunk);
        const QByteArray right = b.read(chunk);
        if (left != right)
            return false;
        if (left.isEmpty())
            return a.atEnd() && b.atEnd();
    }
    return true;
}

}  // namespace kelto
