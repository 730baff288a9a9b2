/*
 * Pure conversions from raw measurements to the numbers, texts and symbol names that the side
 * places show. Nothing here keeps state: a caller that wants a network rate holds the previous
 * count itself and passes it in. Values that cannot be used mostly fall back to zero or none, and
 * the percentage, disk and moon functions share one rounding helper.
 */
#include "model/slots/MacReadings.h"

#include "core/Localization.h"

#include <QTimeZone>

#include <array>
#include <cmath>

namespace kelto::MacReadings {

namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Non-finite values are caught first,
// as llround() has no defined result for them.
qint64 roundHalfAway(double value) { return std::isfinite(value) ? qint64(std::llround(value)) : 0; }

constexpr double macReadingsGibibyte = 1024.0 * 1024.0 * 1024.0;

}  // namespace

std::optional<double> rateBetween(const std::optional<ByteCount>& previous, const ByteCount& now) {
    // The byte counts are unsigned, so a count that went back would otherwise give a huge
    // difference. From 5000 bytes at 10 s to 8000 bytes at 12 s the rate is 1500.
    if (!previous || previous->uptime >= now.uptime || now.bytes < previous->bytes)
        return std::nullopt;
    return double(now.bytes - previous->bytes) / (now.uptime - previous->uptime);
}

QString rateText(double bytesPerSecond) {
    // Written as a negation so that NaN ends here too.
    if (!(bytesPerSecond >= 1000))
        return QStringLiteral("0 K");
    // Thousands are cut, not rounded: 999,999 gives "999 K", while 1,500,000 gives "1.5 M".
    if (bytesPerSecond < 1'000'000)
        return QString::number(qint64(bytesPerSecond / 1000)) + QStringLiteral(" K");
    return QString::number(bytesPerSecond / 1'000'000, 'f', 1) + QStringLiteral(" M");
}

QString uptimeText(double seconds, bool shortForm) {
    // Negative and non-finite times count as 0. For 93,600 seconds the steps below give 1 day and
    // 2 hours.
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    const qint64 days = whole / 86400;
    const qint64 hours = whole % 86400 / 3600;
    const qint64 minutes = whole % 3600 / 60;
    if (days == 0)
        return shortForm ? QString::number(hours) + QStringLiteral(" h") : L("%lld h %lld min", hours, minutes);
    if (shortForm)
        return QString::number(days) + QStringLiteral(" T");
    return QString::number(days) + QStringLiteral(" T ") + QString::number(hours) + QStringLiteral(" h");
}

double moonPhase(const QDateTime& when) {
    const double referenceNewMoon = 947182440;
    const double synodicMonth = 2551442.8768992;
    const double seconds = double(when.toMSecsSinceEpoch()) / 1000.0;
    // fmod() keeps the sign of its first argument, so a time before the reference gives a negative
    // phase; a quarter cycle earlier, -0.25 becomes 0.75.
    double phase = std::fmod(seconds - referenceNewMoon, synodicMonth) / synodicMonth;
    if (phase < 0)
        phase += 1;
    return phase;
}

// The first remainder wraps the end of the cycle: 0.95 * 8 rounds to 8 and gives 0, the new moon
// again. Adding 8 and taking the remainder once more keeps negative phases within 0 to 7, which
// moonSymbol() needs for its array access.
int moonIndex(double phase) { return int(roundHalfAway(phase * 8) % 8 + 8) % 8; }

QString moonSymbol(double phase) {
    static const std::array<const char*, 8> symbols = {
        "moonphase.new.moon",      "moonphase.waxing.crescent", "moonphase.first.quarter", "moonphase.waxing.gibbous",
        "moonphase.full.moon",     "moonphase.waning.gibbous",  "moonphase.last.quarter",  "moonphase.waning.crescent",
    };
    return QString::fromLatin1(symbols[size_t(moonIndex(phase))]);
}

QString moonName(double phase) {
    switch (moonIndex(phase)) {
    case 0: return L("Neumond");
    case 2:
    case 6: return L("Halbmond");
    case 4: return L("Vollmond");
    case 1:
    case 3: return L("zunehmend");
    default: return L("abnehmend");
    }
}

double volumeValue(const std::optional<AudioLevel>& level) {
    if (!level)
        return 0;
    return level->muted ? -1 : level->volume;
}

QString volumeSymbol(const std::optional<double>& value) {
    // No reading, muted (-1) and a volume of 0 share the crossed-out speaker; volumeText() tells
    // them apart.
    if (!value || *value <= 0)
        return QStringLiteral("speaker.slash");
    if (*value < 0.34)
        return QStringLiteral("speaker.wave.1");
    if (*value < 0.67)
        return QStringLiteral("speaker.wave.2");
    return QStringLiteral("speaker.wave.3");
}

QString volumeText(const std::optional<double>& value) {
    if (!value)
        return QStringLiteral("…");
    if (*value < 0)
        return L("aus");
    return L("%lld", roundHalfAway(*value * 100));
}

// The text is rounded but diskLow() is not: 9.6 units of 1024³ bytes show as "10 GB" and still
// count as low.
QString diskText(double freeBytes) { return L("%lld GB", roundHalfAway(freeBytes / macReadingsGibibyte)); }

bool diskLow(double freeBytes) { return freeBytes < 10 * macReadingsGibibyte; }

QString memoryText(double fraction) { return L("%lld %%", roundHalfAway(fraction * 100)); }

bool memoryHigh(double fraction) { return fraction > 0.9; }

// Days around New Year can belong to a week of the neighbouring year: 1 January 2021 lies in week
// 53.
QString weekText(const QDate& date) { return L("KW %lld", qint64(date.weekNumber())); }

double fraction(Period period, const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    const QDate date = local.date();
    const QDate first = period == Period::Day ? date : QDate(date.year(), 1, 1);
    const QDate next = period == Period::Day ? date.addDays(1) : first.addYears(1);
    // startOfDay() also copes with days on which the clock change skips midnight.
    const QDateTime start = first.startOfDay();
    const QDateTime end = next.startOfDay();
    const qint64 length = start.msecsTo(end);
    if (!start.isValid() || !end.isValid() || length <= 0)
        return 0;
    // Measured in elapsed time: noon on a day that lost an hour in the morning is 11 / 23, about
    // 0.48.
    return double(start.msecsTo(local)) / double(length);
}

QString percentText(double fraction) { return L("%lld", roundHalfAway(fraction * 100)); }

}  // namespace kelto::MacReadings
