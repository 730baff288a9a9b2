// The images the shelf's file actions read: the header check, decoding to a
// small size, and removing the location, from any bytes. The first byte picks
// the file name's extension. What decodes fits the size asked for, and a file
// the action writes without its location holds none.

#include "FuzzInput.h"

#include "platform/linux/imaging/ImageInput.h"
#include "platform/linux/imaging/ImageMetadata.h"
#include "platform/linux/imaging/LinuxFileOperations.h"

#include <QFile>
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
    const QString extension = QString::fromLatin1(extensions[data[0] % std::size(extensions)]);
    const QString source = fuzz::inputFile(fuzz::bytes(data + 1, size - 1), QStringLiteral("picture.") + extension);
    ImageInput input;
    if (!ImageInput::open(source, input).ok())
        return 0;
    QImage image;
    if (input.decode(image, longestSide).ok()) {
        fuzz::check(!image.isNull(), "a decoded picture has pixels");
        fuzz::check(qMax(image.width(), image.height()) <= longestSide, "a decoded picture fits the size asked for");
    }
    ImageMetadata metadata = input.metadata();
    metadata.removeLocation();
    fuzz::check(!metadata.hasLocation(), "no location survives its removal");

    // The action checks what it wrote; whatever it reports written holds no location. HEIF files go to ExifTool,
    // a program of its own, whose start would take most of the time meant for the decoders above.
    if (input.isHeif())
        return 0;
    const QString stripped = fuzz::scratchFolder() + QStringLiteral("/stripped.") + extension;
    QFile::remove(stripped);
    if (LinuxFileOperations(QString()).stripLocation(source, stripped).ok()) {
        ImageInput written;
        fuzz::check(ImageInput::open(stripped, written).ok(), "a file written without its location opens");
        fuzz::check(!written.metadata().hasLocation(), "a file written without its location has none");
    }
    return 0;
}
