/*
 * Holds a picture's Exif, XMP and IPTC entries in exiv2's containers. They are loaded from a whole
 * encoded image or from separate Exif and XMP blocks, and leave as such blocks or by being written
 * into another encoded image. Work that parses or serialises runs inside guarded(), which sets up
 * the library and turns exceptions into a false result with text. The isLocation() overloads
 * decide what counts as a location, and both the query and the removals rely on them.
 */
#include "platform/linux/imaging/ImageMetadata.h"

#include <exiv2/exiv2.hpp>

#include <QRegularExpression>

#include <array>
#include <mutex>
#include <string_view>

namespace kelto {

// Held through a pointer, so exiv2's types need not appear in the class declaration.
struct ImageMetadata::Entries {
    Exiv2::ExifData exif;
    Exiv2::XmpData xmp;
    Exiv2::IptcData iptc;
};

namespace {

// exiv2 writes its warnings to the terminal and keeps the XMP toolkit's state in globals: both are set up once,
// the toolkit with a lock, since the actions run on several threads.
void xmpLock(void* mutex, bool lock) {
    // mutex is the pointer given to XmpParser::initialize(); the toolkit asks for the lock and its
    // release in separate calls, so no scoped lock can be used.
    if (lock)
        static_cast<std::mutex*>(mutex)->lock();
    else
        static_cast<std::mutex*>(mutex)->unlock();
}

void initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Static because the toolkit goes on using the mutex after this lambda has returned.
        static std::mutex mutex;
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(&xmpLock, &mutex);
    });
}

// substr() stops at the end of the text, so a key shorter than the prefix simply compares unequal.
bool startsWith(const std::string& text, std::string_view prefix) {
    return std::string_view(text).substr(0, prefix.size()) == prefix;
}

// Place names of the IPTC and XMP schemas; any XMP key below these is a location.
constexpr std::array<std::string_view, 7> xmpLocationKeys = {
    "Xmp.exif.GPS",      "Xmp.photoshop.City", "Xmp.photoshop.State",         "Xmp.photoshop.Country",
    "Xmp.iptc.Location", "Xmp.iptc.CountryCode", "Xmp.iptcExt.Location",
};
// Compared as whole keys, unlike the XMP list above, whose entries are prefixes.
constexpr std::array<std::string_view, 7> iptcLocationKeys = {
    "Iptc.Application2.City",         "Iptc.Application2.SubLocation",  "Iptc.Application2.ProvinceState",
    "Iptc.Application2.CountryCode",  "Iptc.Application2.CountryName",  "Iptc.Application2.LocationCode",
    "Iptc.Application2.LocationName",
};

// Entries of other schemas and of maker notes that name coordinates.
bool namesCoordinates(const std::string& name) {
    // The pattern is not anchored: "GPSLatitudeRef" matches, and so does any other name that
    // contains one of these words in any case.
    static const QRegularExpression pattern(QStringLiteral("gps|latitude|longitude|altitude|geotag"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(QString::fromStdString(name)).hasMatch();
}

// GPSTag lies in the main image directory and points to the GPS directory, so it goes together
// with that group. Only maker note tags are judged by name here; other groups are kept.
bool isLocation(const Exiv2::Exifdatum& entry) {
    if (entry.groupName() == "GPSInfo" || entry.key() == "Exif.Image.GPSTag")
        return true;
    return Exiv2::ExifTags::isMakerGroup(entry.groupName()) && namesCoordinates(entry.tagName());
}

// A prefix covers a family of keys: "Xmp.exif.GPS" matches Xmp.exif.GPSLatitude, and
// "Xmp.iptcExt.Location" matches LocationCreated and LocationShown with their nested fields. Keys
// outside the list are still judged by their tag name.
bool isLocation(const Exiv2::Xmpdatum& entry) {
    const std::string key = entry.key();
    for (const std::string_view prefix : xmpLocationKeys) {
        if (startsWith(key, prefix))
            return true;
    }
    return namesCoordinates(entry.tagName());
}

bool isLocation(const Exiv2::Iptcdatum& entry) {
    const std::string key = entry.key();
    for (const std::string_view name : iptcLocationKeys) {
        if (key == name)
            return true;
    }
    return false;
}

template <typename Data>
bool anyLocation(const Data& data) {
    for (const auto& entry : data) {
        if (isLocation(entry))
            return true;
    }
    return false;
}

template <typename Data>
void eraseLocation(Data& data) {
    // erase() returns the entry behind the erased one, so the iterator advances only in the other
    // branch; doing both would skip an entry.
    for (auto it = data.begin(); it != data.end();) {
        if (isLocation(*it))
            it = data.erase(it);
        else
            ++it;
    }
}

// Throws when exiv2 does not recognise the type, so it is called inside guarded(). The encoded
// bytes must outlive the returned image.
Exiv2::Image::AutoPtr openImage(const QByteArray& encoded) {
    return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded.constData()), long(encoded.size()));
}

// Fetches the complete file from the image's in-memory stream, after writeMetadata() has updated
// it. Problems are thrown for guarded() to report.
QByteArray contentOf(Exiv2::Image& image) {
    Exiv2::BasicIo& io = image.io();
    if (io.open() != 0)
        throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed, io.path(), Exiv2::strError());
    const long size = io.size();
    io.seek(0, Exiv2::BasicIo::beg);
    const Exiv2::DataBuf data = io.read(size);
    io.close();
    // A short read counts as a failure, so a truncated picture is not returned.
    if (data.size_ != size)
        throw Exiv2::Error(Exiv2::kerFailedToReadImageData);
    // Copied, since data frees its buffer on return.
    return QByteArray(reinterpret_cast<const char*>(data.pData_), qsizetype(data.size_));
}

// Returns false with the message in error when work throws. What work assigned before that stays
// assigned, so the callers that produce bytes set their result last.
template <typename Work>
bool guarded(QString& error, Work work) {
    initialiseLibrary();
    try {
        work();
        return true;
    } catch (const Exiv2::AnyError& e) {
        error = QString::fromStdString(e.what());
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    return false;
}

}  // namespace

// The constructors allocate m_entries because the other methods use it without a null test.
ImageMetadata::ImageMetadata() : m_entries(std::make_unique<Entries>()) {}
// Defaulted here, where Entries is a complete type that unique_ptr can delete.
ImageMetadata::~ImageMetadata() = default;
// Copies are deep: removing entries from one object leaves the other as it was.
ImageMetadata::ImageMetadata(const ImageMetadata& other) : m_entries(std::make_unique<Entries>(*other.m_entries)) {}
ImageMetadata& ImageMetadata::operator=(const ImageMetadata& other) {
    if (this != &other)
        *m_entries = *other.m_entries;
    return *this;
}

bool ImageMetadata::read(const QByteArray& encoded, ImageMetadata& metadata, QString& error) {
    return guarded(error, [&] {
        Exiv2::Image::AutoPtr image = openImage(encoded);
        image->readMetadata();
        metadata.m_entries->exif = image->exifData();
        metadata.m_entries->xmp = image->xmpData();
        metadata.m_entries->iptc = image->iptcData();
    });
}

// exif must start at its TIFF header, as HeifCodec::metadata() delivers it. On failure metadata
// may already hold the entries of the block that was read first.
bool ImageMetadata::fromBlocks(const QByteArray& exif, const QByteArray& xmp, ImageMetadata& metadata,
                               QString& error) {
    return guarded(error, [&] {
        if (!exif.isEmpty())
            Exiv2::ExifParser::decode(metadata.m_entries->exif, reinterpret_cast<const Exiv2::byte*>(exif.constData()),
                                      uint32_t(exif.size()));
        // The XMP parser reports a bad packet by its return value, which is turned into an
        // exception so that guarded() handles both kinds of failure.
        if (!xmp.isEmpty() && Exiv2::XmpParser::decode(metadata.m_entries->xmp, xmp.toStdString()) != 0)
            throw Exiv2::Error(Exiv2::kerFailedToReadImageData);
    });
}

// Works on the encoded file, so the picture data is not decoded or compressed again.
bool ImageMetadata::removeLocation(const QByteArray& encoded, QByteArray& result, QString& error) {
    return guarded(error, [&] {
        Exiv2::Image::AutoPtr image = openImage(encoded);
        image->readMetadata();
        eraseLocation(image->exifData());
        eraseLocation(image->xmpData());
        eraseLocation(image->iptcData());
        image->writeMetadata();
        result = contentOf(*image);
    });
}

bool ImageMetadata::isEmpty() const {
    return m_entries->exif.empty() && m_entries->xmp.empty() && m_entries->iptc.empty();
}

bool ImageMetadata::hasLocation() const {
    return anyLocation(m_entries->exif) || anyLocation(m_entries->xmp) || anyLocation(m_entries->iptc);
}

void ImageMetadata::removeLocation() {
    eraseLocation(m_entries->exif);
    eraseLocation(m_entries->xmp);
    eraseLocation(m_entries->iptc);
}

// For pixels that are already upright: a remaining value of 6, for example, would make a viewer
// turn them by another 90 degrees. 1 means no turn.
void ImageMetadata::resetOrientation() {
    Exiv2::ExifData& exif = m_entries->exif;
    const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    // Only an existing tag is changed; indexing with a missing key would add it.
    if (orientation != exif.end())
        exif["Exif.Image.Orientation"] = uint16_t(1);
    const auto xmpOrientation = m_entries->xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
    if (xmpOrientation != m_entries->xmp.end())
        m_entries->xmp["Xmp.tiff.Orientation"] = "1";
}

// The block starts at the TIFF header and is empty both without entries and when encoding fails,
// so HeifCodec::encode() then attaches none.
QByteArray ImageMetadata::exifBlock() const {
    if (m_entries->exif.empty())
        return {};
    Exiv2::Blob blob;
    QString error;
    const bool ok = guarded(error, [&] { Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, m_entries->exif); });
    if (!ok)
        return {};
    return QByteArray(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
}

QByteArray ImageMetadata::xmpPacket() const {
    if (m_entries->xmp.empty())
        return {};
    std::string packet;
    QString error;
    const bool ok = guarded(error, [&] {
        // A failed encode is reported by the return value; clearing the packet drops partial
        // output.
        if (Exiv2::XmpParser::encode(packet, m_entries->xmp) != 0)
            packet.clear();
    });
    return ok ? QByteArray::fromStdString(packet) : QByteArray();
}

bool ImageMetadata::writeInto(const QByteArray& encoded, QByteArray& result, QString& error) const {
    return guarded(error, [&] {
        Exiv2::Image::AutoPtr image = openImage(encoded);
        // Reading first lets exiv2 carry over what is not replaced, such as a comment. The three
        // sets then replace the file's own entries as a whole rather than merging with them.
        image->readMetadata();
        image->setExifData(m_entries->exif);
        image->setXmpData(m_entries->xmp);
        image->setIptcData(m_entries->iptc);
        image->writeMetadata();
        result = contentOf(*image);
    });
}

}  // namespace kelto
