#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelto {

class FileOperations;

// A file's picture for its tile, made on a worker thread: images are decoded
// scaled to the box; HEIF pictures and the first page of a PDF are drawn by
// the file operations, when there are any. Pictures larger than `maxPixels` are
// refused before anything is decoded, so a forged or bomb-like header costs
// nothing.
class ShelfThumbnail {
public:
    static constexpr qint64 maxPixels = 32'000'000;

    // `operations` draw PDF pages and HEIF pictures; none: those files get no
    // picture.
    explicit ShelfThumbnail(FileOperations* operations) : m_operations(operations) {}

    // The picture fitted into `box` (in pixels); a null image when the file
    // has no picture of its own or it cannot be read.
    QImage make(const QString& path, QSize box) const;

    // Whether the picture of the file at `path` is drawn by the file
    // operations (told by its name alone; no file is read).
    static bool drawnByOperations(const QString& path);

private:
    static QImage image(const QString& path, QSize box);

    FileOperations* m_operations;
};

}  // namespace kelto
