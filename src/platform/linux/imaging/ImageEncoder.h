#pragma once

#include "platform/FileOperations.h"

#include <QByteArray>
#include <QImage>

namespace kelto {

class ImageMetadata;

// Encodes pixels in memory at the quality the file actions use, with metadata attached where the format keeps it.
class ImageEncoder {
public:
    static constexpr int quality = 90;

    // Qt's name of a format ("jpeg", "png", …) or "heif"; empty for a format nothing here writes.
    static QByteArray formatName(FileOperations::ImageFormat format);
    // The format a file name's extension asks for; empty when none is writable.
    static QByteArray formatForFileName(const QString& fileName);
    static bool canWrite(const QByteArray& format);

    // Transparent parts laid on white, as on a page, for JPEG (which has no alpha channel) and for reading text:
    // the colour that transparent pixels happen to hold would show otherwise.
    static QImage onWhite(const QImage& image);

    static FileOperations::Outcome encode(const QImage& image, const QByteArray& format, const ImageMetadata& metadata,
                                          QByteArray& encoded);
};

}  // namespace kelto
