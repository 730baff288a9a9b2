#pragma once

#include <QByteArray>

namespace kelto {

// The parts of a JPEG file that make its picture: every segment but the
// application and comment segments that carry metadata, then the scans and
// whatever follows them, byte for byte. Two files with the same picture
// parts decode to the same pixels, whatever their metadata.
class JpegPicture {
public:
    // Empty when the bytes are not a JPEG file whose segments can be walked.
    static QByteArray parts(const QByteArray& jpeg);
    // Both files walk and their picture parts are the same.
    static bool samePicture(const QByteArray& a, const QByteArray& b);
};

}  // namespace kelto
