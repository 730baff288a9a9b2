#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelto {

// The pictures of shelved files that the imaging libraries draw: the first page of a PDF (QtPdf) and a HEIF photo
// (libheif). Both decode outside files; the program has them drawn in a child process within a memory and time
// limit (ThumbnailChild), and calls these only there, or where the drawing itself is fuzzed or measured.
class ThumbnailDrawing {
public:
    enum class Kind { PdfPage, HeifPicture };

    // The picture fitted into `box` as FileOperations::pdfFirstPage() and heifPicture() describe it; a null image
    // when it cannot be drawn or the box has more than FileOperations::maxBoxPixels.
    static QImage draw(Kind kind, const QString& path, QSize box);

private:
    static QImage heifPicture(const QString& path, QSize box);
};

}  // namespace kelto
