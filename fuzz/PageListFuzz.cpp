// The stored list of pages: whatever reads is written back as a list that
// reads to the same pages, and nothing is dropped the second time.

#include "FuzzInput.h"

#include "model/pages/NotchPages.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<NotchPages::Parsed> parsed = NotchPages::parse(QString::fromUtf8(fuzz::bytes(data, size)));
    if (!parsed)
        return 0;
    const QList<NotchPage> pages = NotchPages::sanitized(parsed->pages);
    QJsonArray array;
    for (const NotchPage& page : pages)
        array.append(page.toJson());
    const QString written = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    const std::optional<NotchPages::Parsed> again = NotchPages::parse(written);
    fuzz::check(again.has_value() && !again->dropped, "a written list reads whole");
    fuzz::check(NotchPages::sanitized(again->pages) == pages, "a written list reads to the same pages");
    return 0;
}
