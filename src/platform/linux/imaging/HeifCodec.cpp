/*
 * Reads and writes HEIF pictures held in memory through libheif's C interface. The constructor
 * parses the bytes and takes a handle to the primary image; the size queries, decode() and
 * metadata() work from that handle and have an answer ready when it is null. encode() does not use
 * that state: it builds its own context, encodes the pixels, attaches the metadata to the encoded
 * image and then serialises the result. Library errors come back as text for the caller.
 */
#include "platform/linux/imaging/HeifCodec.h"

#include <libheif/heif.h>

#include <QtEndian>

#include <cstring>
#include <vector>

namespace kelto {

namespace {

// The largest block a frame is coded in (an AV1 superblock; HEVC's coding tree units
// are at most 64 pixels): encoders pad a frame up to whole blocks.
constexpr int largestCodingBlock = 128;

QString messageOf(const heif_error& error) {
    return QString::fromUtf8(error.message ? error.message : "");
}

// Lets a unique_ptr free the C object on the early returns of encode(); the three deleters below
// do the same for their types.
struct ContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct EncoderDeleter {
    void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};
struct ImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};

// The buffer can stay uninitialised because the library fills it; if that fails, an empty array is
// returned instead of the unfilled bytes.
QByteArray metadataBlock(heif_image_handle* handle, heif_item_id id) {
    QByteArray data(qsizetype(heif_image_handle_get_metadata_size(handle, id)), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle, id, data.data()).code != heif_error_Ok)
        return {};
    return data;
}

// Count and list use the same type filter, so the vector has exactly the room needed. Without
// matching blocks the result is empty.
std::vector<heif_item_id> metadataIds(heif_image_handle* handle, const char* type) {
    std::vector<heif_item_id> ids(size_t(heif_image_handle_get_number_of_metadata_blocks(handle, type)));
    if (!ids.empty())
        heif_image_handle_get_list_of_metadata_block_IDs(handle, type, ids.data(), int(ids.size()));
    return ids;
}

// An Exif item starts with the offset of the TIFF header behind the four bytes of the offset itself.
QByteArray tiffOfExifItem(const QByteArray& item) {
    if (item.size() < 4)
        return {};
    // The offset is big-endian and counts from behind its own four bytes. An item that starts 00
    // 00 00 06 and goes on with the six bytes "Exif\0\0" has its TIFF header at byte 4 + 6 = 10.
    const quint32 offset = qFromBigEndian<quint32>(item.constData());
    // The size is at least 4 here, so the subtraction cannot go below zero, and comparing this way
    // avoids an addition that could wrap. In a 10-byte item an offset of 6 still passes and gives
    // an empty block.
    if (offset > quint32(item.size() - 4))
        return {};
    return item.mid(4 + qsizetype(offset));
}

// The library loads its codec plugins on the first initialisation; it is never shut down.
void initialiseLibrary() {
    // The static's initialiser runs once, even when several threads arrive here together.
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    Q_UNUSED(initialised);
}

// Writer callback for heif_context_write(): userdata is the QByteArray that encode() passes along.
// Appending keeps the output in order if it arrives in several pieces.
heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

}  // namespace

bool HeifCodec::looksLikeHeif(const QByteArray& bytes) {
    // The file type box needs twelve bytes to be recognised: its size, its type and the major
    // brand, four bytes each.
    if (bytes.size() < 12)
        return false;
    initialiseLibrary();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const heif_filetype_result type = heif_check_filetype(data, int(qMin<qsizetype>(bytes.size(), 64)));
    // A HEIF type the library cannot decode counts as well, so ImageInput keeps such a file on the
    // HEIF path instead of handing it to Qt's reader.
    return type == heif_filetype_yes_supported || type == heif_filetype_yes_unsupported;
}

bool HeifCodec::canEncode() {
    initialiseLibrary();
    return heif_have_encoder_for_format(heif_compression_HEVC) != 0;
}

HeifCodec::HeifCodec(const QByteArray& bytes) : m_bytes(bytes) {
    initialiseLibrary();
    m_context = heif_context_alloc();
    // The context is pointed at the member, not at the parameter: m_bytes outlives the
    // destructor's body, which frees the context. Its contents must not change while the context
    // exists.
    heif_error error = heif_context_read_from_memory_without_copy(m_context, m_bytes.constData(),
                                                                   size_t(m_bytes.size()), nullptr);
    // The handle is requested only after a good parse, so error holds the first failure.
    if (error.code == heif_error_Ok)
        error = heif_context_get_primary_image_handle(m_context, &m_handle);
    if (error.code != heif_error_Ok) {
        m_handle = nullptr;
        // Kept apart from other errors so that ImageInput can report the file as too large rather
        // than unreadable.
        m_exceedsLimits = error.subcode == heif_suberror_Security_limit_exceeded;
        m_error = messageOf(error);
    }
}

// The handle goes before the context it came from; after a failed parse there is only the context
// to free.
HeifCodec::~HeifCodec() {
    if (m_handle)
        heif_image_handle_release(m_handle);
    heif_context_free(m_context);
}

QSize HeifCodec::size() const {
    if (!m_handle)
        return {};
    return {heif_image_handle_get_width(m_handle), heif_image_handle_get_height(m_handle)};
}

QSize HeifCodec::codedSize() const {
    if (!m_handle)
        return {};
    const QSize coded(heif_image_handle_get_ispe_width(m_handle), heif_image_handle_get_ispe_height(m_handle));
    // isEmpty() is true as soon as one side is zero or less, so an unusable stated size falls back
    // to the displayed one.
    return coded.isEmpty() ? size() : coded;
}

// Asks for interleaved 8-bit RGB or RGBA, compares the result with the size from the header and
// copies it into a QImage. image is assigned only after the checks have passed; a failure leaves
// it alone and sets error.
bool HeifCodec::decode(QImage& image, QString& error) const {
    if (!m_handle) {
        error = m_error;
        return false;
    }
    // A grid or overlay lays its tiles on a canvas of its own size, which the library takes from the
    // derivation's record, not from the size the limits were checked against. No side of the canvas
    // may outgrow the longest side the file states for its coded picture (before cropping and
    // rotation), so a file cannot ask for gigabytes of pixels while it states a thumbnail. A coded
    // frame is padded up to whole coding blocks, so that much more is allowed.
    const QSize coded = codedSize();
    // The limit sits on the context, so it must be set before the decode. For a coded picture of
    // 4000 x 3000 it is 4000 + 128 + 1 = 4129, for width and height alike.
    heif_context_set_maximum_image_size_limit(m_context,
                                              qMax(coded.width(), coded.height()) + largestCodingBlock + 1);
    const QSize stated = size();
    const bool alpha = heif_image_handle_has_alpha_channel(m_handle) != 0;
    heif_image* decoded = nullptr;
    const heif_error result = heif_decode_image(m_handle, &decoded, heif_colorspace_RGB,
                                                alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                                nullptr);
    if (result.code != heif_error_Ok) {
        error = messageOf(result);
        return false;
    }
    std::unique_ptr<heif_image, ImageDeleter> owned(decoded);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    // Without decoding options the library applies cropping, rotation and mirroring, so the pixels
    // are compared with size(), not codedSize(). A 4000 x 3000 picture turned by 90 degrees is
    // 3000 x 4000 on both sides.
    if (QSize(width, height) != stated) {
        error = QStringLiteral("the pixels do not match the picture's stated size");
        return false;
    }
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    QImage pixels(width, height, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (!plane || pixels.isNull()) {
        error = QStringLiteral("no pixels decoded");
        return false;
    }
    // Rows are copied one at a time because the two strides can differ: QImage pads scan lines to
    // four bytes. An RGB row 5 pixels wide copies 15 bytes into a line of 16.
    const size_t rowBytes = size_t(width) * (alpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.scanLine(y), plane + qsizetype(y) * stride, rowBytes);
    image = std::move(pixels);
    return true;
}

HeifCodec::Metadata HeifCodec::metadata() const {
    Metadata metadata;
    if (!m_handle)
        return metadata;
    // Takes the first Exif item that yields a TIFF block; items that are too short or have an
    // offset beyond their end are passed over.
    for (const heif_item_id id : metadataIds(m_handle, "Exif")) {
        metadata.exif = tiffOfExifItem(metadataBlock(m_handle, id));
        if (!metadata.exif.isEmpty())
            break;
    }
    // XMP is stored as a MIME item, and such items can hold other content, so the content type
    // decides. The first match ends the search.
    for (const heif_item_id id : metadataIds(m_handle, "mime")) {
        const char* contentType = heif_image_handle_get_metadata_content_type(m_handle, id);
        if (contentType && std::strcmp(contentType, "application/rdf+xml") == 0) {
            metadata.xmp = metadataBlock(m_handle, id);
            break;
        }
    }
    return metadata;
}

// encoded is assigned only after the last step has succeeded, so a failure leaves it as it was and
// puts the reason in error.
bool HeifCodec::encode(const QImage& image, int quality, const Metadata& metadata, QByteArray& encoded,
                       QString& error) {
    initialiseLibrary();
    // Declared first and therefore freed last, after the encoder, the image and the handle below.
    std::unique_ptr<heif_context, ContextDeleter> context(heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    heif_error result = heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder);
    if (result.code != heif_error_Ok) {
        error = messageOf(result);
        return false;
    }
    std::unique_ptr<heif_encoder, EncoderDeleter> encoder(rawEncoder);
    heif_encoder_set_lossy_quality(encoder.get(), quality);
    heif_encoder_set_logging_level(encoder.get(), 0);

    const bool alpha = image.hasAlphaChannel();
    // These two formats keep their bytes in R, G, B(, A) order on every platform, which is the
    // layout of the interleaved planes; others would swap colours in the copy below.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    heif_image* rawImage = nullptr;
    result = heif_image_create(pixels.width(), pixels.height(), heif_colorspace_RGB,
                               alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage);
    if (result.code != heif_error_Ok) {
        error = messageOf(result);
        return false;
    }
    std::unique_ptr<heif_image, ImageDeleter> heifImage(rawImage);
    // Interleaved pixels need just one plane, at 8 bits per channel.
    result = heif_image_add_plane(heifImage.get(), heif_channel_interleaved, pixels.width(), pixels.height(), 8);
    if (result.code != heif_error_Ok) {
        error = messageOf(result);
        return false;
    }
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(heifImage.get(), heif_channel_interleaved, &stride);
    const size_t rowBytes = size_t(pixels.width()) * (alpha ? 4 : 3);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, pixels.constScanLine(y), rowBytes);

    heif_image_handle* rawHandle = nullptr;
    // The returned handle is needed because Exif and XMP are attached to an image already in the
    // context.
    result = heif_context_encode_image(context.get(), heifImage.get(), encoder.get(), nullptr, &rawHandle);
    if (result.code != heif_error_Ok) {
        error = messageOf(result);
        return false;
    }
    std::unique_ptr<heif_image_handle, HandleDeleter> handle(rawHandle);
    // Empty blocks are not attached. result still holds the successful encode here, so without
    // Exif the XMP step runs, while an Exif error skips it and is reported below.
    if (!metadata.exif.isEmpty())
        result = heif_context_add_exif_metadata(context.get(), handle.get(), metadata.exif.constData(),
                                                int(metadata.exif.size()));
    if (result.code == heif_error_Ok && !metadata.xmp.isEmpty())
        result = heif_context_add_XMP_metadata(context.get(), handle.get(), metadata.xmp.constData(),
                                               int(metadata.xmp.size()));
    if (result.code != heif_error_Ok) {
        error = messageOf(result);
        return false;
    }
    QByteArray bytes;
    heif_writer writer{1, &appendTo};
    result = heif_context_write(context.get(), &writer, &bytes);
    if (result.code != heif_error_Ok) {
        error = messageOf(result);
        return false;
    }
    encoded = std::move(bytes);
    return true;
}

}  // namespace kelto
