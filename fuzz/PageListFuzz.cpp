// The stored list of pages: whatever reads is written back as a list that
// reads to the same pages, and nothing is dropped the second time. The first
// byte picks how many agents the agents widget has room for, which decides
// the sizes it offers.

#include "FuzzInput.h"

#include "model/pages/NotchPages.h"
#include "model/pages/WidgetOffers.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const WidgetOffers offers(data[0] % 5);
    const std::optional<NotchPages::Parsed> parsed =
        NotchPages::parse(offers, QString::fromUtf8(fuzz::bytes(data + 1, size - 1)));
    if (!parsed)
        return 0;
    const QList<NotchPage> pages = NotchPages::sanitized(offers, parsed->pages);
    QJsonArray array;
    for (const NotchPage& page : pages)
        array.append(page.toJson());
    const QString written = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    const std::optional<NotchPages::Parsed> again = NotchPages::parse(offers, written);
    fuzz::check(again.has_value() && !again->dropped, "a written list reads whole");
    fuzz::check(NotchPages::sanitized(offers, again->pages) == pages, "a written list reads to the same pages");
    return 0;
}
