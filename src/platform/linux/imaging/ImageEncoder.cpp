/*
 * Turns a picture into the bytes of an image file: HEIF goes through HeifCodec, the other formats
 * through Qt's writer. encode() asks canWrite() before it does any work. HEIF takes its metadata
 * during encoding, whereas Qt's output is finished first and then rewritten by ImageMetadata.
 */
#include "platform/linux/imaging/ImageEncoder.h"

#include "platform/linux/imaging/FileOutcome.h"
#include "platform/linux/imaging/HeifCodec.h"
#include "platform/linux/imaging/ImageMetadata.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace kelto {

using Failure = FileOperations::Failure;
using fileoutcome::done;
using fileoutcome::failed;

namespace {

const QByteArray heif = QByteArrayLiteral("heif");

}  // namespace

QImage ImageEncoder::onWhite(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

QByteArray ImageEncoder::formatName(FileOperations::ImageFormat format) {
    switch (format) {
    case FileOperations::ImageFormat::Jpeg:
        return QByteArrayLiteral("jpeg");
    case FileOperations::ImageFormat::Png:
        return QByteArrayLiteral("png");
    case FileOperations::ImageFormat::Heic:
        return heif;
    }
    return {};
}

QByteArray ImageEncoder::formatForFileName(const QString& fileName) {
    // "photo.JPG" gives "jpg" and then "jpeg". A suffix without a mapping, such as "webp", is
    // tried as Qt's own format name, and canWrite() decides whether it stands.
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    QByteArray format = suffix;
    if (suffix == "jpg" || suffix == "jpe")
        format = QByteArrayLiteral("jpeg");
    else if (suffix == "heic" || suffix == "heif" || suffix == "hif")
        format = heif;
    return canWrite(format) ? format : QByteArray();
}

// Names are compared exactly, so they must be in lower case, as the two functions above return
// them.
bool ImageEncoder::canWrite(const QByteArray& format) {
    if (format == heif)
        return HeifCodec::canEncode();
    return !format.isEmpty() && QImageWriter::supportedImageFormats().contains(format);
}

FileOperations::Outcome ImageEncoder::encode(const QImage& image, const QByteArray& format,
                                             const ImageMetadata& metadata, QByteArray& encoded) {
    if (!canWrite(format))
        return failed(Failure::CannotWrite);
    QByteArray bytes;
    QString error;
    if (format == heif) {
        if (!HeifCodec::encode(image, quality, {metadata.exifBlock(), metadata.xmpPacket()}, bytes, error))
            return failed(Failure::CannotWrite, error);
        encoded = std::move(bytes);
        return done();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Qt reads the quality of a PNG as its compression level: PNG keeps the writer's default.
    if (format != "png")
        writer.setQuality(quality);
    if (!writer.write(format == "jpeg" ? onWhite(image) : image))
        return failed(Failure::CannotWrite, writer.errorString());
    // The writer filled bytes through this buffer, so it is closed before bytes is moved or read.
    buffer.close();
    // With no entries to add, the output is passed on as written and not parsed again.
    if (metadata.isEmpty()) {
        encoded = std::move(bytes);
        return done();
    }
    // Failure here fails the whole encode, so a picture is not returned without the metadata it
    // should carry.
    if (!metadata.writeInto(bytes, encoded, error))
        return failed(Failure::CannotWrite, error);
    return done();
}

}  // namespace kelto
