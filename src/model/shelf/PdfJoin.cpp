#include "model/shelf/PdfJoin.h"

#include "core/Localization.h"
#include "model/shelf/FileType.h"
#include "model/shelf/OutputName.h"
#include "platform/FileOperations.h"

#include <QBuffer>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>

namespace kelto {

namespace {

using Cause = FileActionError::Cause;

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

// An image as a one-page PDF of the image's own size; empty when the image
// cannot be read.
QByteArray imagePage(const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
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

}  // namespace

FileActionOutcome PdfJoin::make(FileOperations& operations, const QStringList& paths, const QString& folder,
                                QList<FileActionFailure>& skipped) {
    // What is skipped is told in the order of the files.
    QMap<qsizetype, FileActionError> skips;
    QList<FileOperations::PdfPart> parts;
    QList<qsizetype> partOf;
    std::optional<QString> namedAfter;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const QString& path = paths.at(index);
        const FileType::Kind kind = FileType::kindOf(path);
        if (kind == FileType::Kind::Other) {
            skips.insert(index, FileActionError::of(Cause::NotForPdf));
            continue;
        }
        if (!namedAfter)
            namedAfter = path;
        FileOperations::PdfPart part{path, {}};
        if (kind != FileType::Kind::Pdf) {
            part.bytes = imagePage(path);
            if (part.bytes.isEmpty()) {
                skips.insert(index, FileActionError::of(Cause::Unreadable));
                continue;
            }
        }
        parts << part;
        partOf << index;
    }
    const auto target = [&paths, &namedAfter, &folder](int pages) {
        const std::optional<QString> suffix =
            paths.size() >= 2 ? std::optional<QString>(L("%lld Seiten", pages)) : std::nullopt;
        return OutputName::path(*namedAfter, suffix, QStringLiteral("pdf"), folder);
    };
    const FileOperations::JoinedPdf joined =
        parts.isEmpty() ? FileOperations::JoinedPdf{} : operations.joinPdf(parts, target);
    for (const int part : joined.unreadable)
        skips.insert(partOf.value(part), FileActionError::of(Cause::Unreadable));
    for (auto skip = skips.cbegin(); skip != skips.cend(); ++skip)
        skipped << FileActionFailure::of(paths.at(skip.key()), skip.value());
    if (parts.isEmpty() || joined.outcome.failure == FileOperations::Failure::Unreadable)
        return FileActionOutcome::failed(FileActionError::of(Cause::NotForPdf));
    if (joined.outcome.ok())
        return FileActionOutcome::written(joined.output);
    if (!joined.outcome.detail.isEmpty())
        return FileActionOutcome::failed(FileActionError::library(joined.outcome.detail));
    return FileActionOutcome::failed(
        FileActionError::cannotWrite(FileType::description(FileType::named(QStringLiteral("application/pdf")))));
}

}  // namespace kelto
