#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QMimeData;

namespace kelto {

// What a drag or a drop carries, and whether two files are one: stateless,
// any thread. Failures give the negative answer.
class ShelfFiles {
public:
    // Files up to this size are compared byte by byte.
    static constexpr qint64 contentCompareLimit = 16'000'000;

    // The local files `mime` carries, in its order; empty when none. Linux
    // has no promised files: what a drag offers is there already.
    static QList<QUrl> draggedFiles(const QMimeData* mime);
    static bool carriesFiles(const QMimeData* mime);

    // Whether the shelved copy at `shelved` holds the same file as
    // `candidate`: same name (letter case counts), size and modification
    // time, and, up to the limit, the same bytes.
    static bool sameFile(const QString& shelved, const QString& candidate);

private:
    static bool sameContent(const QString& first, const QString& second);
};

}  // namespace kelto
