#pragma once

#include "platform/FileOperations.h"
#include "platform/linux/imaging/ImageMetadata.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kelto {

// One source image, read whole into memory once: the file is opened for reading only and the libraries see
// these bytes, never its path. Opening checks the header (type, declared size) and that the file is complete;
// nothing is decoded until decode().
class ImageInput {
public:
    // Larger files and images are refused before decoding.
    static constexpr qint64 maxFileBytes = 512LL * 1024 * 1024;
    static constexpr qint64 maxPixels = 100'000'000;
    static constexpr int maxSide = 32'768;

    static FileOperations::Outcome open(const QString& path, ImageInput& input);
    // The same checks for bytes already in memory.
    static FileOperations::Outcome read(const QByteArray& bytes, ImageInput& input);

    const QByteArray& bytes() const { return m_bytes; }
    bool isHeif() const { return m_heif; }
    // Qt's name of the format ("jpeg", "png", …), "heif" for HEIF files.
    QByteArray format() const { return m_format; }
    // The size as stored, before any orientation is applied.
    QSize storedSize() const { return m_size; }
    // The pixels, upright. With a longestSide below the image's, the longer side becomes that length; codecs that
    // can decode straight to a smaller size do so.
    FileOperations::Outcome decode(QImage& image, int longestSide = 0) const;
    // The Exif, XMP and IPTC entries; empty when there are none or they cannot be read.
    ImageMetadata metadata() const;

private:
    FileOperations::Outcome readHeader();
    bool isComplete() const;

    QByteArray m_bytes;
    QByteArray m_format;
    QSize m_size;
    bool m_heif = false;
};

}  // namespace kelto
