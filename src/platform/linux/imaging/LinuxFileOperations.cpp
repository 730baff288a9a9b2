#include "platform/linux/imaging/LinuxFileOperations.h"

#include "core/AtomicFile.h"
#include "platform/linux/imaging/ExifTool.h"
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
#include "platform/linux/imaging/ThumbnailChild.h"
#include "platform/linux/imaging/ZipWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <cerrno>
#include <cstdio>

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
    if (written)
        return done();
    if (FileOperations::meansDiskFull(written.errorNumber))
        return failed(Failure::DiskFull);
    return failed(Failure::CannotWrite, written.error);
}

FileOperations::Outcome encodeAndWrite(const QImage& image, const QByteArray& format, const ImageMetadata& metadata,
                                       const QString& target) {
    QByteArray encoded;
    FileOperations::Outcome outcome = ImageEncoder::encode(image, format, metadata, encoded);
    return outcome.ok() ? writeTarget(target, encoded) : outcome;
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

// ExifTool wants a file's type in its name, and reads format codes in the name it writes: it works on names of our
// own beside the target, ending like it in a HEIF extension.
QString heifExtension(const QString& target) {
    const QString suffix = QFileInfo(target).suffix().toLower();
    for (const char* extension : {"heic", "heif", "hif", "avif"})
        if (suffix == QLatin1String(extension))
            return suffix;
    return QStringLiteral("heic");
}

FileOperations::Outcome moveInto(const QString& written, const QString& target) {
    if (!QFile::setPermissions(written, AtomicFile::ownerReadWrite()) ||
        ::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) != 0)
        return failed(Failure::CannotWrite, qt_error_string(errno));
    return done();
}

// exiv2 cannot write HEIF files: ExifTool copies the bytes that were checked, with the location left out of their
// metadata and the coded picture as it is. Its copy takes the target's name once it reads as a HEIF file free of
// any location.
FileOperations::Outcome heifWithoutLocation(const ImageInput& input, const QString& target) {
    const QString folder = QFileInfo(target).absolutePath();
    const QString stem = QStringLiteral(".kelto-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString extension = heifExtension(target);
    const QString source = stem + QStringLiteral("-source.") + extension;
    const QString output = stem + QStringLiteral("-output.") + extension;
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(folder + u'/' + source);
        QFile::remove(folder + u'/' + output);
    });
    if (FileOperations::Outcome staged = writeTarget(folder + u'/' + source, input.bytes()); !staged.ok())
        return staged;
    if (FileOperations::Outcome copied = ExifTool::writeWithoutLocation(folder, source, output); !copied.ok())
        return copied;
    ImageInput written;
    if (!ImageInput::open(folder + u'/' + output, written).ok() || !written.isHeif() ||
        !isFreeOfLocation(written.bytes(), true))
        return failed(Failure::CannotWrite);
    return moveInto(folder + u'/' + output, target);
}

}  // namespace

LinuxFileOperations::LinuxFileOperations(const QString& thumbnailer) : m_thumbnailer(thumbnailer) {}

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
    // The encoded picture is copied, not decoded again; a small decode still refuses a damaged one.
    QImage check;
    if (Outcome decoded = input.decode(check, verifiedSide); !decoded.ok())
        return decoded;
    if (input.isHeif())
        return heifWithoutLocation(input, target);
    QByteArray result;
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
    if (!isFreeOfLocation(result, false))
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
    return thumbnail(ThumbnailDrawing::Kind::PdfPage, source, box);
}

bool LinuxFileOperations::readsPdf() const {
    return PdfPageDrawing::available();
}

QImage LinuxFileOperations::heifPicture(const QString& source, QSize box) {
    return thumbnail(ThumbnailDrawing::Kind::HeifPicture, source, box);
}

QImage LinuxFileOperations::thumbnail(ThumbnailDrawing::Kind kind, const QString& source, QSize box) const {
    if (m_thumbnailer.isEmpty())
        return ThumbnailDrawing::draw(kind, source, box);
    return ThumbnailChild::draw(m_thumbnailer, kind, source, box);
}

}  // namespace kelto
