#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

struct heif_context;
struct heif_image_handle;

namespace kelto {

// HEIF/HEIC files through libheif, read from and written to memory: the library never sees a path.
class HeifCodec {
public:
    struct Metadata {
        QByteArray exif;  // the Exif block from its TIFF header on
        QByteArray xmp;   // the XMP packet
    };

    // Whether the bytes start like a HEIF file (by its file type box).
    static bool looksLikeHeif(const QByteArray& bytes);
    // Whether an HEVC encoder is installed.
    static bool canEncode();
    // Encodes `image` (alpha kept when it has one) at the lossy quality 0-100, with the metadata attached.
    static bool encode(const QImage& image, int quality, const Metadata& metadata, QByteArray& encoded,
                       QString& error);

    // Parses the file's boxes; nothing is decoded yet.
    explicit HeifCodec(const QByteArray& bytes);
    ~HeifCodec();
    HeifCodec(const HeifCodec&) = delete;
    HeifCodec& operator=(const HeifCodec&) = delete;

    bool isValid() const { return m_handle != nullptr; }
    // The parse failed because the file exceeds the library's own size limits.
    bool exceedsLimits() const { return m_exceedsLimits; }
    QString error() const { return m_error; }
    // The primary image's size as displayed (rotation and mirroring applied), from its header.
    QSize size() const;
    // The size the file states for the coded picture, before cropping and rotation.
    QSize codedSize() const;
    // The primary image, upright.
    bool decode(QImage& image, QString& error) const;
    Metadata metadata() const;

private:
    QByteArray m_bytes;  // the context reads from these bytes without a copy
    heif_context* m_context = nullptr;
    heif_image_handle* m_handle = nullptr;
    bool m_exceedsLimits = false;
    QString m_error;
};

}  // namespace kelto
