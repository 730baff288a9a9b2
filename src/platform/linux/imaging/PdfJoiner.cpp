#include "platform/linux/imaging/PdfJoiner.h"

#include "platform/linux/imaging/FileOutcome.h"
#include "platform/linux/imaging/ImageInput.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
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

using Failure = FileOperations::Failure;
using fileoutcome::done;
using fileoutcome::failed;

namespace {

constexpr qreal pointsPerInch = 72;
constexpr qreal metresPerInch = 0.0254;

// The page size of an image: its pixels at its resolution, 72 per inch when
// it names none.
QSizeF pageSize(const QImage& image) {
    const qreal dotsPerInchX = image.dotsPerMeterX() * metresPerInch;
    const qreal dotsPerInchY = image.dotsPerMeterY() * metresPerInch;
    const qreal scaleX = dotsPerInchX >= 1 ? pointsPerInch / dotsPerInchX : 1;
    const qreal scaleY = dotsPerInchY >= 1 ? pointsPerInch / dotsPerInchY : 1;
    return QSizeF(image.width() * scaleX, image.height() * scaleY);
}

// A picture file as a one-page PDF of the picture's own size, upright; empty
// when the file cannot be read as a picture.
QByteArray picturePage(const QString& path) {
    ImageInput input;
    QImage image;
    if (!ImageInput::open(path, input).ok() || !input.decode(image).ok() || image.isNull())
        return {};
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(int(pointsPerInch));
        writer.setPageSize(QPageSize(pageSize(image), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        if (!painter.isActive())
            return {};
        painter.drawImage(QRectF(QPointF(), writer.pageLayout().fullRectPoints().size()), image);
    }
    return bytes;
}

std::unique_ptr<QPDF> strictPdf() {
    auto pdf = std::make_unique<QPDF>();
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

// One part, open until the result is written, since its pages are copied
// only then. A picture part reads from `page`, the one-page PDF made of it,
// which the caller keeps as long.
std::unique_ptr<QPDF> openPart(const FileOperations::PdfPart& part, const QByteArray& page) {
    if (part.picture && page.isEmpty())
        return nullptr;
    auto pdf = strictPdf();
    const QByteArray name = QFile::encodeName(part.path);
    try {
        if (part.picture) {
            pdf->processMemoryFile(name.constData(), page.constData(), size_t(page.size()));
        } else {
            pdf->processFile(name.constData());
            readWhole(*pdf);
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    return pdf;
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

FileOperations::JoinedPdf PdfJoiner::join(const QList<FileOperations::PdfPart>& parts,
                                          const std::function<QString(int pages)>& target) {
    FileOperations::JoinedPdf joined;
    // Kept until the result is written: the opened picture parts read from these pages.
    QList<QByteArray> picturePages(parts.size());
    for (qsizetype index = 0; index < parts.size(); ++index)
        if (parts.at(index).picture)
            picturePages[index] = picturePage(parts.at(index).path);
    QPDF document;
    document.emptyPDF();
    QPDFPageDocumentHelper pages(document);
    std::vector<std::unique_ptr<QPDF>> sources;
    int pageCount = 0;
    for (qsizetype index = 0; index < parts.size(); ++index) {
        std::unique_ptr<QPDF> source = openPart(parts.at(index), picturePages.at(index));
        bool whole = source != nullptr;
        try {
            // The page list is read before any page is taken, so a part whose
            // page tree is broken adds nothing.
            const std::vector<QPDFPageObjectHelper> taken =
                source ? QPDFPageDocumentHelper(*source).getAllPages() : std::vector<QPDFPageObjectHelper>();
            for (const QPDFPageObjectHelper& page : taken) {
                pages.addPage(page, false);
                ++pageCount;
            }
        } catch (const std::exception&) {
            whole = false;
        }
        if (!whole)
            joined.unreadable << int(index);
        // A page taken before a failure still reads its part when written.
        if (source)
            sources.push_back(std::move(source));
    }
    if (pageCount == 0) {
        joined.outcome = failed(Failure::Unreadable);
        return joined;
    }
    const QString output = target(pageCount);
    if (!writeDocument(document, output)) {
        joined.outcome = failed(Failure::CannotWrite);
        return joined;
    }
    joined.output = output;
    joined.outcome = done();
    return joined;
}

}  // namespace kelto
