/*
 * Reads the widget settings afresh at each call and turns them into checked values, so a changed
 * setting shows at the next call. An unusable bookmark or countdown gives none, while an unknown
 * zone falls back to a default. The only thing kept between calls is the table of zones.
 */
#include "model/widgetdata/WidgetPrefs.h"

#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "core/settings/WidgetSettings.h"

#include <algorithm>
#include <cmath>

namespace kelto::WidgetPrefs {

std::optional<QUrl> bookmark(const Defaults& defaults) {
    QString text = Text::trimBlanks(WidgetSettings::bookmarkUrl.value(defaults));
    if (text.isEmpty())
        return std::nullopt;
    // Must come before the parsing: without a scheme the text could pass as a valid relative URL,
    // with the site's name as its path.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<Countdown> countdown(const Defaults& defaults) {
    const double seconds = WidgetSettings::countdownDate.value(defaults);
    // Beyond this a date has no calendar day and no meaning to count to.
    constexpr double lastSecond = 253402300799.0;  // 9999-12-31 23:59:59 UTC
    // Written as !(seconds > 0) so that NaN is refused too. The upper bound also keeps the
    // milliseconds below, at most about 2.5e14, well inside qint64.
    if (!(seconds > 0) || !std::isfinite(seconds) || seconds > lastSecond)
        return std::nullopt;
    QString title = WidgetSettings::countdownTitle.value(defaults);
    if (title.isEmpty())
        title = L("Countdown");
    // Fractions survive to the nearest millisecond: 1.5 s becomes 1500 ms.
    return Countdown{title, QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000)), Qt::UTC)};
}

const QList<Zone>& zones() {
    // The order matters: zone() takes its default by position.
    static const QList<Zone> table{
        {QStringLiteral("America/Los_Angeles"), L("San Francisco")},
        {QStringLiteral("America/New_York"), L("New York")},
        {QStringLiteral("America/Sao_Paulo"), L("São Paulo")},
        {QStringLiteral("Europe/London"), L("London")},
        {QStringLiteral("Europe/Berlin"), L("Berlin")},
        {QStringLiteral("Europe/Istanbul"), L("Istanbul")},
        {QStringLiteral("Asia/Dubai"), L("Dubai")},
        {QStringLiteral("Asia/Kolkata"), L("Indien")},
        {QStringLiteral("Asia/Singapore"), L("Singapur")},
        {QStringLiteral("Asia/Shanghai"), L("Shanghai")},
        {QStringLiteral("Asia/Tokyo"), L("Tokio")},
        {QStringLiteral("Australia/Sydney"), L("Sydney")},
    };
    return table;
}

Zone zone(const Defaults& defaults) {
    const QString id = WidgetSettings::worldZone.value(defaults);
    const QList<Zone>& table = zones();
    const auto found = std::find_if(table.cbegin(), table.cend(), [&id](const Zone& zone) { return zone.id == id; });
    // Index 1 is the New York entry, so it must stay second in the table.
    return found != table.cend() ? *found : table.at(1);
}

}  // namespace kelto::WidgetPrefs
