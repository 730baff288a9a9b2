// The text/uri-list of a drag: only this machine's local files come out, as
// absolute paths.

#include "FuzzInput.h"

#include "platform/DragPasteboard.h"

#include <QUrl>

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QUrl& file : DragPasteboard::localFilesFromUriList(QByteArrayView(data, static_cast<qsizetype>(size)))) {
        fuzz::check(file.isLocalFile(), "only local files come out");
        const QString path = file.toLocalFile();
        fuzz::check(path.startsWith(u'/') && !path.contains(QChar(0)), "a file is an absolute path");
    }
    return 0;
}
