#include "platform/linux/imaging/ThumbnailPixels.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace kelto {

namespace {

struct Header {
    char mark[4];
    qint32 width;
    qint32 height;
    qint32 format;
};

constexpr char mark[4] = {'K', 'T', 'H', 'B'};
constexpr qsizetype bytesPerPixel = 4;

bool isCarried(qint32 format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

bool writeAll(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= size_t(written);
    }
    return true;
}

}  // namespace

bool ThumbnailPixels::send(const QImage& picture, int fd) {
    const QImage carried = isCarried(picture.format()) ? picture
                           : picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                       : picture.convertToFormat(QImage::Format_RGB32);
    Header header{};
    std::memcpy(header.mark, mark, sizeof mark);
    header.width = carried.width();
    header.height = carried.height();
    header.format = carried.format();
    if (!writeAll(fd, reinterpret_cast<const char*>(&header), sizeof header))
        return false;
    const size_t row = size_t(carried.width()) * bytesPerPixel;
    for (int y = 0; y < carried.height(); ++y)
        if (!writeAll(fd, reinterpret_cast<const char*>(carried.constScanLine(y)), row))
            return false;
    return true;
}

QImage ThumbnailPixels::received(const QByteArray& bytes, QSize box) {
    Header header{};
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (std::memcmp(header.mark, mark, sizeof mark) != 0 || !isCarried(header.format) || header.width < 1 ||
        header.height < 1 || header.width > box.width() || header.height > box.height())
        return {};
    const qsizetype row = qsizetype(header.width) * bytesPerPixel;
    if (bytes.size() != qsizetype(sizeof header) + row * header.height)
        return {};
    QImage picture(header.width, header.height, QImage::Format(header.format));
    if (picture.isNull())
        return {};
    const char* rows = bytes.constData() + sizeof header;
    for (int y = 0; y < header.height; ++y)
        std::memcpy(picture.scanLine(y), rows + row * y, size_t(row));
    return picture;
}

}  // namespace kelto
