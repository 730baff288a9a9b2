#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace kelto {

// The Exif, XMP and IPTC metadata of one image, read and written through exiv2 in memory.
class ImageMetadata {
public:
    ImageMetadata();
    ~ImageMetadata();
    ImageMetadata(const ImageMetadata& other);
    ImageMetadata& operator=(const ImageMetadata& other);

    // Reads the metadata of an encoded image (JPEG, PNG, TIFF, WebP, …).
    static bool read(const QByteArray& encoded, ImageMetadata& metadata, QString& error);
    // From an Exif block (starting at its TIFF header) and an XMP packet, as HEIF files keep them.
    static bool fromBlocks(const QByteArray& exif, const QByteArray& xmp, ImageMetadata& metadata, QString& error);
    // Removes the location of an encoded image in place, without decoding it: every other byte stays.
    static bool removeLocation(const QByteArray& encoded, QByteArray& result, QString& error);

    bool isEmpty() const;
    // Whether any entry tells where the picture was taken (see removeLocation()).
    bool hasLocation() const;
    // Drops GPS coordinates, the place names of IPTC and XMP and location entries in maker notes.
    void removeLocation();
    // For pixels that already stand upright.
    void resetOrientation();

    QByteArray exifBlock() const;
    QByteArray xmpPacket() const;
    // Replaces the metadata of an encoded image (as written by another encoder) with these entries.
    bool writeInto(const QByteArray& encoded, QByteArray& result, QString& error) const;

private:
    struct Entries;
    std::unique_ptr<Entries> m_entries;
};

}  // namespace kelto
