#pragma once

#include <QImage>

#include <optional>

class QIODevice;

namespace kelto {

// Decodes the pictures of the clipboard history (copied images, application
// icons) safely on a worker thread: the picture's size is read from its
// header first, and one too large to hold in memory, or claiming more pixels
// than its file could honestly carry, is refused before anything is decoded.
// Decoding itself runs under an allocation limit, so a lying header cannot
// make it take more.
namespace ClipboardPicture {

// The most pixels a picture may have to be decoded.
inline constexpr qint64 largestPixelCount = 100'000'000;
// The allocation limit of one decode, in megabytes.
inline constexpr int decodeLimitMegabytes = 400;

struct Decoded {
    // The picture scaled down so its longest side is at most the asked
    // length, oriented as its metadata says; none when it could not be had.
    std::optional<QImage> image;
    // It was refused for its size, not because it is no picture.
    bool tooLarge = false;
};

// Reads the picture from `device`, which must be open for reading. Safe on
// any thread.
Decoded decode(QIODevice& device, int longestSide);
Decoded decodeFile(const QString& path, int longestSide);
Decoded decodeData(const QByteArray& data, int longestSide);

}  // namespace ClipboardPicture
}  // namespace kelto
