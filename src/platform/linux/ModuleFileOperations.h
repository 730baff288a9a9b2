#pragma once

#include "platform/FileOperations.h"

#include <QString>

#include <memory>
#include <mutex>

namespace kelto {

// The shelf's file operations, from the imaging module: its libraries
// (HEIF, metadata, OpenCV, Tesseract, qpdf, libzip, QtPdf) load on the first
// file action or PDF thumbnail, never at start. Without the module every
// operation fails and says why, and no PDF page is drawn. The thumbnails of
// PDFs and HEIF photos are drawn by the module's thumbnailer, a program of its
// own, within a memory and time limit.
class ModuleFileOperations : public FileOperations {
public:
    ModuleFileOperations();
    ~ModuleFileOperations() override;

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

    // The program that draws the thumbnails of PDFs and HEIF photos, beside the module.
    static QString thumbnailer();

private:
    // The module's operations, loaded on the first call from any thread;
    // null when the module is missing.
    FileOperations* operations() const;
    static Outcome missing();

    mutable std::once_flag m_loaded;
    mutable std::unique_ptr<FileOperations> m_operations;
};

}  // namespace kelto
