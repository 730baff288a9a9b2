#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace kelto {

// The first page of a PDF drawn with QtPdf, for the shelf's thumbnails.
// QtPdf guards its PDF engine with a lock of its own, so pages may be drawn
// on several threads at once, each with its own document. Without QtPdf at
// build time no page is drawn.
class PdfPageDrawing {
public:
    static QImage firstPage(const QString& path, QSize box);
    static bool available();

    // `page` (in points) scaled to fill `box` with its aspect kept, at least
    // 1 x 1; empty when the page has no usable size or either is too large.
    static QSize fitted(QSizeF page, QSize box);
};

}  // namespace kelto
