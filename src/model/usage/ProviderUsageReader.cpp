/*
 * Reads a usage document into a provider card and formats the numbers, window names and times that
 * go with it. usage takes the objects under "windows", drops those without a usable percentage,
 * lets window clamp and word the rest, and copies the fullest one into the card's top fields. The
 * current time is taken once, so each window and the staleness check are judged against the same
 * moment.
 */
#include "model/usage/ProviderUsageReader.h"

#include "core/Dates.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "core/Text.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>
#include <limits>

namespace kelto::ProviderUsageReader {

namespace {

// A document older than this is stale.
constexpr qint64 staleAfterMs = 21600 * 1000;

// NaN would pass both comparisons unchanged, so it has to be filtered out beforehand, as
// readWindow does.
double clampPercent(double percent) {
    if (percent <= 0)
        return 0;
    if (percent > 100)
        return 100;
    return percent;
}

// The elements of "windows" when it is an array of objects only.
std::optional<QList<QJsonObject>> windowObjects(const QJsonObject& document) {
    const std::optional<QJsonArray> array = Json::array(document, QStringLiteral("windows"));
    if (!array)
        return std::nullopt;
    QList<QJsonObject> objects;
    for (const QJsonValue& element : *array) {
        // One element that is not an object voids the whole list, whereas an object with a bad
        // percentage costs only its own window.
        if (!element.isObject())
            return std::nullopt;
        objects.append(element.toObject());
    }
    return objects;
}

std::optional<UsageWindow> readWindow(const QJsonObject& element, qsizetype position, const QDateTime& now) {
    const QJsonValue used = element.value(QStringLiteral("used_percent"));
    if (!used.isDouble() || std::isnan(used.toDouble()))
        return std::nullopt;
    double percent = used.toDouble();
    std::optional<QDateTime> resets = date(element.value(QStringLiteral("resets_at")));
    // A window that resets exactly now already counts as over.
    if (resets && *resets <= now) {
        // The window has started afresh since the document was written.
        percent = 0;
        resets.reset();
    }
    const QString label = windowLabel(Json::text(element, QStringLiteral("label")));
    // The id is the place in the document's list, not in the result: when the second of three is
    // dropped, the ids are "0" and "2".
    return window(QString::number(position), label, percent, resets);
}

}  // namespace

// Cuts the fraction toward zero. Casting a double beyond the range of qint64 is undefined, so the
// limits are caught first; 9.2e18 lies just inside the largest value, about 9.22e18. Infinities
// end at the limits too.
qint64 wholeNumber(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
qint64 roundedHalfAway(double value) {
    return wholeNumber(std::round(value));
}

QString percentText(double percent) {
    return L("%lld %%", roundedHalfAway(percent));
}

UsageWindow window(const QString& id, const QString& label, double usedPercent,
                   const std::optional<QDateTime>& resets) {
    const double percent = clampPercent(usedPercent);
    UsageWindow result;
    result.id = id;
    result.label = label;
    result.fraction = percent / 100;
    // Judged on the clamped but unrounded percentage: 120 is blocked, while 99.6 is not, although
    // its headline rounds to 100.
    result.blocked = percent >= 100;
    result.headline = result.blocked ? L("voll") : percentText(percent);
    result.resets = resets;
    return result;
}

std::optional<UsageWindow> leadingWindow(const QList<UsageWindow>& windows) {
    std::optional<UsageWindow> leading;
    for (const UsageWindow& candidate : windows) {
        // Strictly greater, so on a tie the earlier window leads. An empty list gives none.
        if (!leading || candidate.fraction.value_or(0) > leading->fraction.value_or(0))
            leading = candidate;
    }
    return leading;
}

// The card comes in with its identity and its fallback texts. Without a readable window the
// fraction, headline, detail and blocked flag stay as handed in, and only the window list is
// replaced.
ProviderStatus usage(const QJsonObject& document, ProviderStatus card, bool detailFromWindow, const Clock& clock) {
    const QDateTime now = clock.now();
    QList<UsageWindow> windows;
    const QList<QJsonObject> elements = windowObjects(document).value_or(QList<QJsonObject>());
    for (qsizetype position = 0; position < elements.size(); ++position) {
        if (std::optional<UsageWindow> read = readWindow(elements[position], position, now))
            windows.append(*read);
    }
    card.windows = windows;
    if (const std::optional<UsageWindow> leading = leadingWindow(windows)) {
        card.fraction = leading->fraction;
        card.blocked = leading->blocked;
        card.headline = leading->headline;
        if (detailFromWindow)
            card.detail = leading->label;
    }
    // A missing or unreadable time leaves the flag as handed in. A document exactly six hours old
    // is not stale yet.
    if (const std::optional<QDateTime> updated = date(document.value(QStringLiteral("updated_at"))))
        card.stale = updated->msecsTo(now) > staleAfterMs;
    return card;
}

std::optional<QDateTime> date(const QJsonValue& value) {
    if (value.isDouble())
        return Dates::fromUnixSeconds(value);
    if (!value.isString())
        return std::nullopt;
    // Index 10 is the place right after a ten-character date of the form yyyy-MM-dd.
    const QString text = value.toString();
    // Only the internet form, with "T" between date and time.
    if (text.size() <= 10 || text.at(10) != u'T')
        return std::nullopt;
    return Dates::parseIso8601(text);
}

QString windowLabel(const std::optional<QString>& label) {
    if (!label || label->isEmpty())
        return L("Limit");
    // Lower case is used only for the comparison; other labels are returned in their own spelling.
    const QString lower = label->toLower();
    if (lower == QLatin1String("woche") || lower == QLatin1String("week"))
        return L("Woche");
    return *label;
}

// Hours and days are rounded: 90 minutes gives 2 h. Only exactly 10080 minutes is called a week;
// 10079 comes out as 7 days.
QString shortWindowName(double minutes) {
    if (minutes < 90)
        return L("%lld min", wholeNumber(minutes));
    if (minutes < 1440)
        return L("%lld h", roundedHalfAway(minutes / 60));
    if (minutes == 10080)
        return L("Woche");
    return L("%lld Tage", roundedHalfAway(minutes / 1440));
}

// Cuts where shortWindowName rounds, so 90 minutes is 1 hour here, and a week is given as 7 days.
QString windowName(double minutes) {
    if (minutes < 90)
        return L("%lld Minuten", wholeNumber(minutes));
    if (minutes < 1440)
        return L("%lld Stunden", wholeNumber(minutes / 60));
    return L("%lld Tage", wholeNumber(minutes / 1440));
}

// Thousands are cut by integer division, so 1999 gives "1k" and 999999 gives "999k"; from a
// million on, one decimal is shown. Negative counts take the first branch and are written out in
// full.
QString compact(qint64 count) {
    if (count <= 999)
        return QString::number(count);
    if (count < 1000000)
        return QString::number(count / 1000) + u'k';
    return Text::formatC("%.1fM", double(count) / 1000000);
}

QString clockText(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString resetText(const QDateTime& time, const QDateTime& now) {
    const QDateTime local = time.toLocalTime();
    // Both times are compared as local dates, because the same UTC day can span two local ones. On
    // another day the weekday is put in front.
    if (local.date() == now.toLocalTime().date())
        return clockText(time);
    return Localization::locale().toString(local, QStringLiteral("ddd HH:mm"));
}

}  // namespace kelto::ProviderUsageReader
