// The clipboard history file and the older list of copied links. A history
// that reads writes back to one that reads the same, and no image name it
// holds leaves the image folder.

#include "FuzzInput.h"

#include "core/AppPaths.h"
#include "model/clipboard/ClipboardDocument.h"

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView document(data, static_cast<qsizetype>(size));
    ClipboardDocument::decodeLinks(document);
    const std::optional<QList<ClipboardEntry>> entries = ClipboardDocument::decode(document);
    if (!entries)
        return 0;
    for (const ClipboardEntry& entry : *entries) {
        fuzz::check(!entry.image || AppPaths::childPath(QStringLiteral("/images"), *entry.image),
                    "an image name stays inside the image folder");
        entry.preview();
        entry.meta();
        entry.kind();
    }
    const std::optional<QList<ClipboardEntry>> again = ClipboardDocument::decode(ClipboardDocument::encode(*entries));
    fuzz::check(again == entries, "a history writes back to one that reads the same");
    return 0;
}
