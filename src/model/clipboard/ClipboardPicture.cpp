/*
 * Turns encoded image bytes, from a file or from memory, into a QImage whose longest side is
 * bounded. Both entry points open a device and hand it to decode(), which checks the size in the
 * header, lets the reader scale while it decodes, and scales afterwards only when the header gave
 * no size.
 */
#include "model/clipboard/ClipboardPicture.h"

#include "core/BoundedRead.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace kelto::ClipboardPicture {

namespace {

// A `longestSide` of 0 or less means no scaling, and smaller pictures are not enlarged. 4000 x 3
// fitted to 640 has scale 0.16 and gives 640 x 1, the rounded 0 being raised to 1.
QSize fitted(QSize size, int longestSide) {
    const int longest = std::max(size.width(), size.height());
    if (longest <= longestSide || longestSide <= 0)
        return size;
    const double scale = double(longestSide) / longest;
    return QSize(std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale))));
}

}  // namespace

Decoded decode(QIODevice& device, int longestSide) {
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(decodeLimitMegabytes);
    const QSize size = reader.size();
    // A picture whose header names no size is decoded under the allocation
    // limit alone.
    if (size.isValid()) {
        if (size.isEmpty())
            return {};
        // Widened to 64 bits before multiplying, since the product of two int sides can overflow
        // an int.
        if (qint64(size.width()) * size.height() > largestPixelCount)
            return {std::nullopt, true};
        reader.setScaledSize(fitted(size, longestSide));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // A failed read is put down to size only when four bytes a pixel exceed the limit: 12000 x
        // 8000 needs 384,000,000 bytes, under the 419,430,400 allowed, so its failure does not
        // count as too large.
        const bool refused = reader.error() == QImageReader::InvalidDataError && size.isValid() &&
                             qint64(size.width()) * size.height() * 4 > qint64(decodeLimitMegabytes) * 1024 * 1024;
        return {std::nullopt, refused};
    }
    if (!size.isValid()) {
        const QSize wanted = fitted(image.size(), longestSide);
        if (wanted != image.size())
            image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return {image, false};
}

Decoded decodeFile(const QString& path, int longestSide) {
    QFile file;
    if (BoundedRead::open(file, path) != BoundedRead::Failure::None)
        return {};
    return decode(file, longestSide);
}

Decoded decodeData(const QByteArray& data, int longestSide) {
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return decode(buffer, longestSide);
}

}  // namespace kelto::ClipboardPicture
