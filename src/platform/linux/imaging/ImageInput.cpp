#include "platform/linux/imaging/ImageInput.h"

#include "platform/linux/imaging/FileOutcome.h"
#include "platform/linux/imaging/HeifCodec.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace kelto {

using Failure = FileOperations::Failure;
using fileoutcome::done;
using fileoutcome::failed;

namespace {

bool exceedsLimits(QSize size) {
    return size.width() > ImageInput::maxSide || size.height() > ImageInput::maxSide ||
           qint64(size.width()) * size.height() > ImageInput::maxPixels;
}

// Enough for the largest image allowed in 16-bit RGBA, in the megabytes QImageReader counts in.
constexpr int allocationLimitMegabytes = int(ImageInput::maxPixels * 8 / (1024 * 1024)) + 1;

QSize fittedSize(QSize size, int longestSide) {
    return size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

}  // namespace

FileOperations::Outcome ImageInput::open(const QString& path, ImageInput& input) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Failure::Unreadable, file.errorString());
    if (file.size() > maxFileBytes)
        return failed(Failure::TooLarge);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(Failure::Unreadable, file.errorString());
    return read(bytes, input);
}

FileOperations::Outcome ImageInput::read(const QByteArray& bytes, ImageInput& input) {
    if (bytes.size() > maxFileBytes)
        return failed(Failure::TooLarge);
    input.m_bytes = bytes;
    if (input.m_bytes.isEmpty())
        return failed(Failure::NotAPicture);
    return input.readHeader();
}

FileOperations::Outcome ImageInput::readHeader() {
    if (HeifCodec::looksLikeHeif(m_bytes)) {
        m_heif = true;
        m_format = QByteArrayLiteral("heif");
        const HeifCodec codec(m_bytes);
        if (codec.exceedsLimits())
            return failed(Failure::TooLarge);
        if (!codec.isValid())
            return failed(Failure::Unreadable, codec.error());
        // Cropping can state a small picture of a huge coded one, which is what gets decoded.
        if (exceedsLimits(codec.codedSize()))
            return failed(Failure::TooLarge);
        m_size = codec.size();
    } else {
        QBuffer buffer(&m_bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        m_format = reader.format();
        if (m_format.isEmpty())
            return failed(Failure::NotAPicture);
        m_size = reader.size();
    }
    if (!m_size.isValid())
        return failed(Failure::Unreadable);
    if (exceedsLimits(m_size))
        return failed(Failure::TooLarge);
    if (!isComplete())
        return failed(Failure::Unreadable);
    return done();
}

// A decoder fills a cut-off picture with grey rather than fail: a JPEG must end its last scan with the end
// marker and a PNG must have its end chunk.
bool ImageInput::isComplete() const {
    if (m_format == "jpeg") {
        const qsizetype lastScan = m_bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
        return lastScan >= 0 && m_bytes.lastIndexOf(QByteArrayView("\xFF\xD9", 2)) > lastScan;
    }
    if (m_format == "png")
        return m_bytes.lastIndexOf(QByteArrayView("IEND")) > 8;
    return true;
}

FileOperations::Outcome ImageInput::decode(QImage& image, int longestSide) const {
    const bool reduce = longestSide > 0 && longestSide < qMax(m_size.width(), m_size.height());
    QImage decoded;
    if (m_heif) {
        const HeifCodec codec(m_bytes);
        QString error;
        // The limits were checked against the size the file states; the codec refuses coded pixels
        // of another size as a damaged file.
        if (!codec.decode(decoded, error))
            return failed(Failure::Unreadable, error);
    } else {
        QByteArray bytes = m_bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, m_format);
        reader.setAutoTransform(true);
        reader.setAllocationLimit(allocationLimitMegabytes);
        // Asked for full quality, the JPEG decoder scales its reduced decode smoothly.
        reader.setQuality(100);
        if (reduce && reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(fittedSize(m_size, longestSide));
        if (!reader.read(&decoded))
            return failed(Failure::Unreadable, reader.errorString());
    }
    if (reduce && qMax(decoded.width(), decoded.height()) != longestSide)
        decoded = decoded.scaled(fittedSize(decoded.size(), longestSide), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    image = std::move(decoded);
    return done();
}

ImageMetadata ImageInput::metadata() const {
    ImageMetadata metadata;
    QString error;
    if (m_heif) {
        const HeifCodec::Metadata blocks = HeifCodec(m_bytes).metadata();
        if (!ImageMetadata::fromBlocks(blocks.exif, blocks.xmp, metadata, error))
            return {};
    } else if (!ImageMetadata::read(m_bytes, metadata, error)) {
        return {};
    }
    return metadata;
}

}  // namespace kelto
