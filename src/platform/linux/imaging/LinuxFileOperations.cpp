#include "platform/linux/imaging/LinuxFileOperations.h"

#include "core/AtomicFile.h"
#include "platform/linux/imaging/FileOutcome.h"
#include "platform/linux/imaging/ForegroundCutout.h"
#include "platform/linux/imaging/HeifCodec.h"
#include "platform/linux/imaging/ImageEncoder.h"
#include "platform/linux/imaging/ImageInput.h"
#include "platform/linux/imaging/ImageMetadata.h"
#include "platform/linux/imaging/JpegPicture.h"
#include "platform/linux/imaging/PdfJoiner.h"
#include "platform/linux/imaging/PdfPageDrawing.h"
#include "platform/linux/imaging/TextRecognizer.h"
#include "platform/linux/imaging/ZipWriter.h"

#include <QFileInfo>

namespace kelto {

using Failure = FileOperations::Failure;
using fileoutcome::done;
using fileoutcome::failed;

namespace {

// JPEG decodes straight at an eighth of its size: the check reads every table and block but builds few pixels.
constexpr int verifiedSide = 256;

bool isSameFile(const QString& source, const QString& target) {
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);
    if (sourceInfo.absoluteFilePath() == targetInfo.absoluteFilePath())
        return true;
    return targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath();
}

// Opens the source, refusing a target that is the source itself.
FileOperations::Outcome openSource(const QString& source, const QString& target, ImageInput& input) {
    if (!target.isNull() && isSameFile(source, target))
        return failed(Failure::CannotWrite);
    return ImageInput::open(source, input);
}

// The whole picture of the source, upright.
FileOperations::Outcome decodeSource(const QString& source, const QString& target, ImageInput& input, QImage& image) {
    FileOperations::Outcome opened = openSource(source, target, input);
    return opened.ok() ? input.decode(image) : opened;
}

FileOperations::Outcome writeTarget(const QString& target, const QByteArray& bytes) {
    const AtomicFile::Result written = AtomicFile::write(target, bytes);
    return written ? done() : failed(Failure::CannotWrite, written.error);
}

FileOperations::Outcome encodeAndWrite(const QImage& image, const QByteArray& format, const ImageMetadata& metadata,
                                       const QString& target) {
    QByteArray encoded;
    FileOperations::Outcome outcome = ImageEncoder::encode(image, format, metadata, encoded);
    return outcome.ok() ? writeTarget(target, encoded) : outcome;
}

// HEIF files cannot have their metadata rewritten in place: the picture is encoded again, nearly lossless, with
// the remaining metadata.
FileOperations::Outcome heifWithoutLocation(const ImageInput& input, QByteArray& result) {
    QImage image;
    if (FileOperations::Outcome decoded = input.decode(image); !decoded.ok())
        return decoded;
    ImageMetadata metadata = input.metadata();
    metadata.removeLocation();
    QString error;
    if (!HeifCodec::encode(image, 97, {metadata.exifBlock(), metadata.xmpPacket()}, result, error))
        return failed(Failure::CannotWrite, error);
    return done();
}

// Checks the written bytes the way a reader of the file would see them.
bool isFreeOfLocation(const QByteArray& encoded, bool heif) {
    ImageMetadata metadata;
    QString error;
    if (heif) {
        const HeifCodec::Metadata blocks = HeifCodec(encoded).metadata();
        return ImageMetadata::fromBlocks(blocks.exif, blocks.xmp, metadata, error) && !metadata.hasLocation();
    }
    return ImageMetadata::read(encoded, metadata, error) && !metadata.hasLocation();
}

// What the metadata writer gave back still opens and decodes as a picture.
bool isStillAPicture(const QByteArray& encoded) {
    ImageInput written;
    QImage check;
    return ImageInput::read(encoded, written).ok() && written.decode(check, verifiedSide).ok();
}

}  // namespace

FileOperations::Outcome LinuxFileOperations::convert(const QString& source, ImageFormat format,
                                                     const QString& target) {
    ImageInput input;
    QImage image;
    if (Outcome decoded = decodeSource(source, target, input, image); !decoded.ok())
        return decoded;
    // The pixels stand upright now; the rest of the metadata goes along.
    ImageMetadata metadata = input.metadata();
    metadata.resetOrientation();
    return encodeAndWrite(image, ImageEncoder::formatName(format), metadata, target);
}

FileOperations::Outcome LinuxFileOperations::shrink(const QString& source, int longestSide, const QString& target) {
    ImageInput input;
    if (Outcome opened = openSource(source, target, input); !opened.ok())
        return opened;
    if (qMax(input.storedSize().width(), input.storedSize().height()) <= longestSide || longestSide < 1)
        return failed(Failure::AlreadySmall);
    const QByteArray format = ImageEncoder::formatForFileName(target);
    if (format.isEmpty())
        return failed(Failure::CannotWrite);
    QImage image;
    if (Outcome decoded = input.decode(image, longestSide); !decoded.ok())
        return decoded;
    return encodeAndWrite(image, format, ImageMetadata(), target);
}

FileOperations::Outcome LinuxFileOperations::stripLocation(const QString& source, const QString& target) {
    ImageInput input;
    if (Outcome opened = openSource(source, target, input); !opened.ok())
        return opened;
    QByteArray result;
    if (input.isHeif()) {
        if (Outcome stripped = heifWithoutLocation(input, result); !stripped.ok())
            return stripped;
    } else {
        // The encoded picture is copied, not decoded again; a small decode still refuses a damaged one.
        QImage check;
        if (Outcome decoded = input.decode(check, verifiedSide); !decoded.ok())
            return decoded;
        QString error;
        if (ImageMetadata::removeLocation(input.bytes(), result, error)) {
            // exiv2 rewrites the file around its metadata: what it gives back must still be the picture.
            // A JPEG whose picture segments came back unchanged is; anything else must decode again.
            if (!JpegPicture::samePicture(input.bytes(), result) && !isStillAPicture(result))
                return failed(Failure::CannotWrite);
        } else {
            // Formats whose metadata exiv2 cannot write can hold no location it would find either.
            if (!input.metadata().isEmpty())
                return failed(Failure::CannotWrite, error);
            result = input.bytes();
        }
    }
    if (!isFreeOfLocation(result, input.isHeif()))
        return failed(Failure::CannotWrite);
    return writeTarget(target, result);
}

FileOperations::Outcome LinuxFileOperations::cutout(const QString& source, const QString& target) {
    ImageInput input;
    QImage image;
    if (Outcome decoded = decodeSource(source, target, input, image); !decoded.ok())
        return decoded;
    const std::optional<QImage> subject = ForegroundCutout::cut(image);
    if (!subject)
        return failed(Failure::NoSubject);
    return encodeAndWrite(*subject, QByteArrayLiteral("png"), ImageMetadata(), target);
}

FileOperations::Outcome LinuxFileOperations::recognizeText(const QString& source, const QStringList& languageTags) {
    ImageInput input;
    QImage image;
    if (Outcome decoded = decodeSource(source, QString(), input, image); !decoded.ok())
        return decoded;
    return TextRecognizer::recognize(image, languageTags);
}

bool LinuxFileOperations::canWrite(ImageFormat format) const {
    return ImageEncoder::canWrite(ImageEncoder::formatName(format));
}

FileOperations::JoinedPdf LinuxFileOperations::joinPdf(const QList<PdfPart>& parts,
                                                       const std::function<QString(int pages)>& target) {
    return PdfJoiner::join(parts, target);
}

FileOperations::Outcome LinuxFileOperations::writeZip(const QList<ZipEntry>& entries, const QString& target) {
    return ZipWriter::write(entries, target);
}

QImage LinuxFileOperations::pdfFirstPage(const QString& source, QSize box) {
    return PdfPageDrawing::firstPage(source, box);
}

bool LinuxFileOperations::readsPdf() const {
    return PdfPageDrawing::available();
}

QImage LinuxFileOperations::heifPicture(const QString& source, QSize box) {
    ImageInput input;
    if (box.isEmpty() || !ImageInput::open(source, input).ok() || !input.isHeif())
        return {};
    const QSize stored = input.storedSize();
    if (qint64(stored.width()) * stored.height() > maxPagePixels)
        return {};
    QImage picture;
    if (!input.decode(picture, std::max(box.width(), box.height())).ok())
        return {};
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace kelto
