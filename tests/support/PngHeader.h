#pragma once

#include <QByteArray>

namespace kelto::test {

// The CRC-32 that PNG chunks carry, over the chunk's type and data.
inline quint32 pngCrc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// An encoded PNG whose header declares another size, with a correct header checksum: decoders believe it until
// they read the data.
inline QByteArray withDeclaredPngSize(QByteArray png, quint32 width, quint32 height) {
    // The IHDR chunk: length at 8, type at 12, width at 16, height at 20,
    // then five bytes of settings and the checksum of type and data at 29.
    const auto bigEndian = [](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    png.replace(16, 4, bigEndian(width));
    png.replace(20, 4, bigEndian(height));
    png.replace(29, 4, bigEndian(pngCrc32(png.mid(12, 17))));
    return png;
}

}  // namespace kelto::test
