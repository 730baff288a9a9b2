#include "platform/linux/imaging/JpegPicture.h"

namespace kelto {

namespace {

constexpr uchar startOfImage = 0xD8;
constexpr uchar startOfScan = 0xDA;
constexpr uchar firstApplication = 0xE0;
constexpr uchar lastApplication = 0xEF;
// Adobe's segment says how the colours are coded: it is part of the picture.
constexpr uchar adobeApplication = 0xEE;
constexpr uchar comment = 0xFE;

bool isMetadata(uchar marker) {
    return (marker >= firstApplication && marker <= lastApplication && marker != adobeApplication) ||
           marker == comment;
}

uchar byteAt(const QByteArray& bytes, qsizetype at) { return uchar(bytes.at(at)); }

}  // namespace

QByteArray JpegPicture::parts(const QByteArray& jpeg) {
    if (jpeg.size() < 4 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != startOfImage)
        return {};
    QByteArray picture;
    qsizetype at = 2;
    while (at + 1 < jpeg.size()) {
        if (byteAt(jpeg, at) != 0xFF)
            return {};
        // Any number of fill bytes may stand before a marker.
        qsizetype markerAt = at + 1;
        while (markerAt < jpeg.size() && byteAt(jpeg, markerAt) == 0xFF)
            ++markerAt;
        if (markerAt >= jpeg.size())
            return {};
        const uchar marker = byteAt(jpeg, markerAt);
        // The scans' data carries no lengths; from the first scan on the file is taken as it stands.
        if (marker == startOfScan)
            return picture.append(jpeg.constData() + markerAt - 1, jpeg.size() - markerAt + 1);
        if (markerAt + 2 >= jpeg.size())
            return {};
        const qsizetype length = (qsizetype(byteAt(jpeg, markerAt + 1)) << 8) | byteAt(jpeg, markerAt + 2);
        const qsizetype end = markerAt + 1 + length;
        if (length < 2 || end > jpeg.size())
            return {};
        if (!isMetadata(marker))
            picture.append(jpeg.constData() + markerAt - 1, end - markerAt + 1);
        at = end;
    }
    return {};
}

bool JpegPicture::samePicture(const QByteArray& a, const QByteArray& b) {
    const QByteArray picture = parts(a);
    return !picture.isEmpty() && picture == parts(b);
}

}  // namespace kelto
