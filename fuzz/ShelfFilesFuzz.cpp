// The pictures of shelved files: images of every format the program reads,
// HEIF photos and the first page of a PDF, from any bytes. The first byte picks the file
// name's extension. A picture always fits its box.

#include "FuzzInput.h"

#include "model/shelf/ShelfThumbnail.h"
#include "platform/linux/imaging/LinuxFileOperations.h"

#include <QGuiApplication>

using namespace kelto;

namespace {
const char* const extensions[] = {"png", "jpg", "heic", "pdf", "gif", "bmp", "svg", "webp"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString name = QStringLiteral("shelved.") + QString::fromLatin1(extensions[data[0] % std::size(extensions)]);
    const QString path = fuzz::inputFile(fuzz::bytes(data + 1, size - 1), name);
    const QSize box(96, 72);
    // PDF pages and HEIF photos are drawn by the imaging module's code, linked in here and run in this process
    // (the program runs it in its thumbnailer).
    static LinuxFileOperations operations{QString()};
    const QImage picture = ShelfThumbnail(&operations).make(path, box);
    fuzz::check(picture.isNull() || (picture.width() <= box.width() && picture.height() <= box.height()),
                "a picture fits its box");
    return 0;
}
