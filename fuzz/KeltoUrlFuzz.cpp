// kelto:// addresses that other programs open to show a message in the
// notch. An alert that reads has a title, a known symbol and a duration
// within its bounds.

#include "FuzzInput.h"

#include "core/Symbols.h"
#include "model/alerts/NotchAlert.h"

#include <QUrl>

#include <cmath>

using namespace kelto;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text = fuzz::bytes(data, size);
    for (const QUrl& url : {QUrl::fromEncoded(text), QUrl(QString::fromUtf8(text), QUrl::TolerantMode),
                            QUrl(QStringLiteral("kelto://notify?") + QString::fromUtf8(text))}) {
        const std::optional<NotchAlert> alert = NotchAlert::fromUrl(url);
        if (!alert)
            continue;
        fuzz::check(!alert->title.isEmpty(), "an alert has a title");
        fuzz::check(Symbols::isKnown(alert->symbol), "an alert shows a known symbol");
        fuzz::check(std::isfinite(alert->duration) && alert->duration > 0, "an alert shows for a while");
    }
    return 0;
}
