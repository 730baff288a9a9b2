#include "model/shelf/PdfJoin.h"

#include "model/shelf/FileType.h"
#include "model/shelf/OutputName.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QUuid>

// The joining uses qpdf's current interface only, none of its old pointer type.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

namespace kelto {

namespace {

constexpr qreal pointsPerInch = 72;
constexpr qreal metresPerInch = 0.0254;

// One source document; its pages are copied when the result is written, so
// it stays open until then (with the bytes of an image's page).
struct PdfSource {
    QByteArray bytes;
    std::unique_ptr<QPDF> pdf;
};

std::unique_ptr<QPDF> strictPdf() {
    auto pdf = std::make_unique<QPDF>();
    // A damaged file is refused, not patched up into some of its pages.
    pdf->setAttemptRecovery(false);
    pdf->setSuppressWarnings(true);
    return pdf;
}

// Reads every object once, so a file that fails later, while the result is
// written, is found here and skipped alone.
void readWhole(QPDF& pdf) {
    Pl_Discard discard;
    QPDFWriter check(pdf);
    check.setOutputPipeline(&discard);
    check.write();
}

std::unique_ptr<PdfSource> openPdf(const QString& path) {
    auto source = std::make_unique<PdfSource>();
    source->pdf = strictPdf();
    try {
        source->pdf->processFile(QFile::encodeName(path).constData());
        readWhole(*source->pdf);
    } catch (const std::exception&) {
        return nullptr;
    }
    return source;
}

// The page size of an image: its pixels at its resolution, 72 per inch when
// it names none.
QSizeF pageSize(const QImage& image) {
    const qreal dotsPerInchX = image.dotsPerMeterX() * metresPerInch;
    const qreal dotsPerInchY = image.dotsPerMeterY() * metresPerInch;
    const qreal scaleX = dotsPerInchX >= 1 ? pointsPerInch / dotsPerInchX : 1;
    const qreal scaleY = dotsPerInchY >= 1 ? pointsPerInch / dotsPerInchY : 1;
    return QSizeF(image.width() * scaleX, image.height() * scaleY);
}

std::unique_ptr<PdfSource> imagePage(const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    auto source = std::make_unique<PdfSource>();
    {
        QBuffer buffer(&source->bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(int(pointsPerInch));
        writer.setPageSize(QPageSize(pageSize(image), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        if (!painter.isActive())
            return nullptr;
        painter.drawImage(QRectF(QPointF(), writer.pageLayout().fullRectPoints().size()), image);
    }
    source->pdf = strictPdf();
    try {
        source->pdf->processMemoryFile(QFile::encodeName(path).constData(), source->bytes.constData(),
                                       size_t(source->bytes.size()));
    } catch (const std::exception&) {
        return nullptr;
    }
    return source;
}

bool writeDocument(QPDF& document, const QString& target) {
    const QString partial = QFileInfo(target).path() + QStringLiteral("/.pdf-") +
                            QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part");
    // The writer keeps the name and opens the file when it writes.
    const QByteArray name = QFile::encodeName(partial);
    try {
        QPDFWriter writer(document, name.constData());
        writer.write();
    } catch (const std::exception&) {
        QFile::remove(partial);
        return false;
    }
    // rename() of QFile never replaces a file: a name taken meanwhile fails.
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

}  // namespace

FileActionOutcome PdfJoin::make(const QStringList& paths, const QString& folder, QList<FileActionFailure>& skipped) {
    const QString pdfDescription = FileType::description(FileType::named(QStringLiteral("application/pdf")));
    QPDF document;
    document.emptyPDF();
    QPDFPageDocumentHelper pages(document);
    std::vector<std::unique_ptr<PdfSource>> sources;
    std::optional<QString> namedAfter;
    int pageCount = 0;
    for (const QString& path : paths) {
        const FileType::Kind kind = FileType::kindOf(path);
        if (kind == FileType::Kind::Other) {
            skipped << FileActionFailure::of(path, FileActionError::of(FileActionError::Cause::NotForPdf));
            continue;
        }
        if (!namedAfter)
            namedAfter = path;
        std::unique_ptr<PdfSource> source = kind == FileType::Kind::Pdf ? openPdf(path) : imagePage(path);
        if (!source) {
            skipped << FileActionFailure::of(path, FileActionError::of(FileActionError::Cause::Unreadable));
            continue;
        }
        try {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source->pdf).getAllPages()) {
                pages.addPage(page, false);
                ++pageCount;
            }
        } catch (const std::exception&) {
            skipped << FileActionFailure::of(path, FileActionError::of(FileActionError::Cause::Unreadable));
            continue;
        }
        sources.push_back(std::move(source));
    }
    if (pageCount == 0 || !namedAfter)
        return FileActionOutcome::failed(FileActionError::of(FileActionError::Cause::NotForPdf));
    const std::optional<QString> suffix =
        paths.size() >= 2 ? std::optional<QString>(OutputName::pagesSuffix(pageCount)) : std::nullopt;
    const QString target = OutputName::path(*namedAfter, suffix, QStringLiteral("pdf"), folder);
    if (!writeDocument(document, target))
        return FileActionOutcome::failed(FileActionError::cannotWrite(pdfDescription));
    return FileActionOutcome::written(target);
}

}  // namespace kelto
