/*
 * Makes a tile picture by first finding the file's MIME type: PDF and HEIF go to the file
 * operations, everything else through Qt's image reader. A null image stands for every failure, so
 * callers need only one check.
 */
#include "model/shelf/ShelfThumbnail.h"

#include "platform/FileOperations.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace kelto {

namespace {

// Never enlarges. A very flat picture would scale to height 0, so each side is kept at 1 or more:
// 10000×10 in a 76×52 box gives 76×1.
QSize fitted(QSize size, QSize box) {
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Multiplied in 64 bits, because 65536×65536 overflows an int.
bool tooLarge(QSize size) {
    return qint64(size.width()) * qint64(size.height()) > ShelfThumbnail::maxPixels;
}

bool isPdf(const QMimeType& type) {
    return type.inherits(QStringLiteral("application/pdf"));
}

// Qt reads no HEIF; the file operations do, with the same size limits.
bool isHeif(const QMimeType& type) {
    return type.inherits(QStringLiteral("image/heif"));
}

}  // namespace

QImage ShelfThumbnail::make(const QString& path, QSize box) const {
    const QFileInfo info(path);
    if (!info.isFile() || box.isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    if (isPdf(type))
        return m_operations ? m_operations->pdfFirstPage(path, box) : QImage();
    if (isHeif(type))
        return m_operations ? m_operations->heifPicture(path, box) : QImage();
    return image(path, box);
}

bool ShelfThumbnail::drawnByOperations(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return isPdf(type) || isHeif(type);
}

QImage ShelfThumbnail::image(const QString& path, QSize box) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    // The header's size, read before any pixel: refuse what would not fit.
    const QSize size = reader.size();
    // A format that does not tell its size up front gives an invalid size and so no picture.
    if (!size.isValid() || size.isEmpty() || tooLarge(size))
        return {};
    // Must come before read(), which then delivers the image at this size.
    reader.setScaledSize(fitted(size, box));
    return reader.read();
}

}  // namespace kelto
