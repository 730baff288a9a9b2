#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelto {

// A file's picture for its tile, made on a worker thread: images are decoded
// scaled to the box; the first page of a PDF is drawn when the program has a
// PDF reader. Pictures larger than `maxPixels` are refused before anything
// is decoded, so a forged or bomb-like header costs nothing.
class ShelfThumbnail {
public:
    static constexpr qint64 maxPixels = 32'000'000;

    // The picture fitted into `box` (in pixels); a null image when the file
    // has no picture of its own or it cannot be read.
    static QImage make(const QString& path, QSize box);

    // Whether PDF pages can be drawn.
    static bool readsPdf();

private:
    static QImage image(const QString& path, QSize box);
    static QImage pdfPage(const QString& path, QSize box);
};

}  // namespace kelto
