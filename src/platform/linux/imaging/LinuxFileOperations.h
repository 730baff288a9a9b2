#pragma once

#include "platform/FileOperations.h"
#include "platform/linux/imaging/ThumbnailDrawing.h"

#include <QString>

namespace kelto {

// The shelf's file actions on Linux libraries: Qt's image readers and writers, libheif for HEIF, exiv2 for
// metadata (ExifTool for the metadata of HEIF files), OpenCV for the cut-out, Tesseract for text, qpdf for joined
// PDFs, libzip for archives and QtPdf for the thumbnails of PDFs. Each image is read into memory once; the output is
// encoded in memory and written to a temporary file beside the target, which then takes the target's name.
class LinuxFileOperations : public FileOperations {
public:
    // The thumbnails of PDFs and HEIF photos are drawn by the program `thumbnailer` (ThumbnailChild) within a memory
    // and time limit; with an empty path, in this process, where only the drawing itself is fuzzed or measured.
    explicit LinuxFileOperations(const QString& thumbnailer);

    Outcome convert(const QString& source, ImageFormat format, const QString& target) override;
    Outcome shrink(const QString& source, int longestSide, const QString& target) override;
    Outcome stripLocation(const QString& source, const QString& target) override;
    Outcome cutout(const QString& source, const QString& target) override;
    Outcome recognizeText(const QString& source, const QStringList& languageTags) override;
    bool canWrite(ImageFormat format) const override;
    JoinedPdf joinPdf(const QList<PdfPart>& parts, const std::function<QString(int pages)>& target) override;
    Outcome writeZip(const QList<ZipEntry>& entries, const QString& target) override;
    QImage pdfFirstPage(const QString& source, QSize box) override;
    bool readsPdf() const override;
    QImage heifPicture(const QString& source, QSize box) override;

private:
    QImage thumbnail(ThumbnailDrawing::Kind kind, const QString& source, QSize box) const;

    QString m_thumbnailer;
};

// The entry point of the imaging module (libkelto-imaging.so), which carries
// these libraries so that only a first file action loads them; it takes the
// path of the thumbnailer, which is installed beside it.
using MakeFileOperations = FileOperations* (*)(const QString& thumbnailer);
inline constexpr const char* makeFileOperationsSymbol = "keltoMakeFileOperations";

}  // namespace kelto
