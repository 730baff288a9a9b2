// The images the shelf's file actions read: the header check, decoding to a
// small size, and the metadata with its location removed, from any bytes.
// The first byte picks the file name's extension. What decodes fits the size
// asked for, and no location survives its removal.

#include "FuzzInput.h"

#include "platform/linux/imaging/ImageInput.h"
#include "platform/linux/imaging/ImageMetadata.h"

#include <QGuiApplication>

using namespace kelto;

namespace {
const char* const extensions[] = {"jpg", "png", "heic", "webp", "tiff", "gif"};
constexpr int longestSide = 128;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString name = QStringLiteral("picture.") + QString::fromLatin1(extensions[data[0] % std::size(extensions)]);
    ImageInput input;
    if (!ImageInput::open(fuzz::inputFile(fuzz::bytes(data + 1, size - 1), name), input).ok())
        return 0;
    QImage image;
    if (input.decode(image, longestSide).ok()) {
        fuzz::check(!image.isNull(), "a decoded picture has pixels");
        fuzz::check(qMax(image.width(), image.height()) <= longestSide, "a decoded picture fits the size asked for");
    }
    ImageMetadata metadata = input.metadata();
    metadata.removeLocation();
    fuzz::check(!metadata.hasLocation(), "no location survives its removal");
    if (!input.isHeif()) {
        QByteArray stripped;
        QString error;
        ImageMetadata reread;
        if (ImageMetadata::removeLocation(input.bytes(), stripped, error) && ImageMetadata::read(stripped, reread, error))
            fuzz::check(!reread.hasLocation(), "a file written without its location has none");
    }
    return 0;
}
