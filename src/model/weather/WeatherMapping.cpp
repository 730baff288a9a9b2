/*
 * Turns a decoded forecast into the reading to display and a sorted list of sun events. reading()
 * settles the time zone first, because the forecast's stamps are local times without one, and then
 * maps the days, the hours and the current values. Entries that do not parse or lack a needed
 * value are skipped one by one, so a short array shortens the result and does not void it. The
 * weather code is looked up separately for the symbol and the text, so a new code has to be
 * considered in both functions.
 */
#include "model/weather/WeatherMapping.h"

#include "core/Localization.h"
#include "core/Symbols.h"

#include <algorithm>
#include <cmath>

namespace kelto::WeatherMapping {

namespace {

constexpr int weatherMappingMaximumHours = 6;

std::optional<QDateTime> readStamp(const QString& text, const QTimeZone& zone) {
    const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm"));
    if (!parsed.isValid())
        return std::nullopt;
    // The parsed value carries the system's zone, so only its date and time are kept and placed in
    // the forecast's zone. "2024-05-01T14:00" with an offset of 7200 seconds becomes 12:00 UTC.
    const QDateTime placed(parsed.date(), parsed.time(), zone);
    return placed.isValid() ? std::optional(placed) : std::nullopt;
}

std::optional<QDateTime> readDay(const QString& text, const QTimeZone& zone) {
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    // Gives the first moment that exists on that day, which need not be 00:00 in a zone with clock
    // changes.
    return date.startOfDay(zone);
}

// The locale's preferred form of an hour of the day: "15" where the clock
// runs to 24, "3 PM" where it runs to 12.
QString hourLabel(const QDateTime& time, const QLocale& locale) {
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    // Qt marks a 12-hour format with an AM/PM placeholder, as in "h:mm AP"; "HH:mm" has no such
    // letter.
    const bool twelveHours = shortTime.contains(u'a', Qt::CaseInsensitive);
    return locale.toString(time, twelveHours ? QStringLiteral("h AP") : QStringLiteral("HH"));
}

QString weekdayLabel(const QDateTime& day, const QLocale& locale) {
    // Drops the full stop that some locales put after a short day name, so "Mo." becomes "Mo".
    return locale.standaloneDayName(day.date().dayOfWeek(), QLocale::ShortFormat).remove(u'.');
}

QList<SunEvent> sunEvents(const WeatherForecast::Days& daily, const QTimeZone& zone) {
    QList<SunEvent> events;
    for (const QString& text : daily.sunrise)
        if (const std::optional<QDateTime> date = readStamp(text, zone))
            events.append({*date, true});
    for (const QString& text : daily.sunset)
        if (const std::optional<QDateTime> date = readStamp(text, zone))
            events.append({*date, false});
    // The sunsets were appended after all sunrises, so sorting interleaves them. Being stable, it
    // keeps a sunrise ahead of a sunset at the same time.
    std::stable_sort(events.begin(), events.end(),
                     [](const SunEvent& a, const SunEvent& b) { return a.date < b.date; });
    return events;
}

QList<WeatherHour> hours(const WeatherForecast::Hours& hourly, const QDateTime& now, const QTimeZone& zone,
                         const QLocale& locale) {
    QList<WeatherHour> hours;
    // The limit counts the hours kept, not those looked at. With hourly stamps and a time of
    // 14:20, everything up to 14:00 is passed over and 15:00 to 20:00 are taken. The list is not
    // sorted, so it relies on the forecast's order.
    for (qsizetype i = 0; i < hourly.time.size() && hours.size() < weatherMappingMaximumHours; ++i) {
        if (i >= hourly.temperature.size() || i >= hourly.code.size())
            continue;
        const std::optional<QDateTime> time = readStamp(hourly.time[i], zone);
        if (!time || *time <= now)
            continue;
        // A missing day flag counts as day and does not drop the hour.
        const bool day = i >= hourly.isDay.size() || hourly.isDay[i] == 1;
        hours.append({*time, hourLabel(*time, locale), symbol(hourly.code[i], day), rounded(hourly.temperature[i])});
    }
    return hours;
}

void addDays(WeatherReading& reading, const WeatherForecast::Days& daily, const QTimeZone& zone,
             const QLocale& locale) {
    // Without all four lists there are neither coming days nor a high and low for today.
    if (!daily.time || !daily.code || !daily.maximum || !daily.minimum)
        return;
    for (qsizetype i = 0; i < daily.time->size(); ++i) {
        if (i >= daily.code->size() || i >= daily.maximum->size() || i >= daily.minimum->size())
            continue;
        // The first entry is today and fills only the high and low; its date is never parsed. The
        // test is on the index, so if this entry lacks a value, the next one does not take its
        // place.
        if (i == 0) {
            reading.high = rounded(daily.maximum->at(0));
            reading.low = rounded(daily.minimum->at(0));
            continue;
        }
        const std::optional<QDateTime> day = readDay(daily.time->at(i), zone);
        if (!day)
            continue;
        // The minimum goes before the maximum, matching low and high in WeatherDay; both are int,
        // so a swap would compile.
        reading.days.append({*day, weekdayLabel(*day, locale), symbol(daily.code->at(i), true),
                             rounded(daily.minimum->at(i)), rounded(daily.maximum->at(i))});
    }
}

}  // namespace

QTimeZone zone(std::optional<int> utcOffsetSeconds) {
    const QTimeZone fixed(utcOffsetSeconds.value_or(0));
    // A missing offset gives UTC, as 0 is a valid offset. Only one outside the range QTimeZone
    // accepts leads to the system's zone.
    return fixed.isValid() ? fixed : QTimeZone::systemTimeZone();
}

int rounded(double value) {
    // 2.5 gives 3 and -2.5 gives -3. The cast needs a value within the range of int, which
    // decode() ensures for forecast temperatures.
    return int(std::round(value));
}

Mapped reading(const WeatherForecast& forecast, const QString& place, const QDateTime& now, const QLocale& locale) {
    const QTimeZone timeZone = zone(forecast.utcOffsetSeconds);
    Mapped mapped;
    if (forecast.daily) {
        mapped.sun = sunEvents(*forecast.daily, timeZone);
        addDays(mapped.reading, *forecast.daily, timeZone, locale);
    }
    if (forecast.hourly)
        mapped.reading.hours = hours(*forecast.hourly, now, timeZone, locale);
    // Any value other than 1 counts as night here.
    const bool day = forecast.current.isDay == 1;
    mapped.reading.temperature = rounded(forecast.current.temperature);
    mapped.reading.symbol = symbol(forecast.current.code, day);
    mapped.reading.condition = condition(forecast.current.code, day);
    mapped.reading.place = place;
    return mapped;
}

QString symbol(int code, bool day) {
    // The ranges do not overlap, so the order of the tests does not affect the result. Code 3
    // matches none of them and gets the plain cloud at the end.
    if (code == 0)
        return day ? SymbolName("sun.max.fill") : SymbolName("moon.stars.fill");
    if (code == 1 || code == 2)
        return day ? SymbolName("cloud.sun.fill") : SymbolName("cloud.moon.fill");
    if (code == 45 || code == 48)
        return SymbolName("cloud.fog.fill");
    if (code >= 51 && code <= 57)
        return SymbolName("cloud.drizzle.fill");
    if ((code >= 61 && code <= 67) || (code >= 80 && code <= 82))
        return SymbolName("cloud.rain.fill");
    if ((code >= 71 && code <= 77) || code == 85 || code == 86)
        return SymbolName("cloud.snow.fill");
    if (code >= 95 && code <= 99)
        return SymbolName("cloud.bolt.rain.fill");
    return SymbolName("cloud.fill");
}

QString condition(int code, bool day) {
    switch (code) {
    case 0:
        return day ? L("Sonnig") : L("Klar");
    case 1:
        return day ? L("Überwiegend sonnig") : L("Überwiegend klar");
    case 2:
        return L("Teilweise bewölkt");
    case 45:
    case 48:
        return L("Nebel");
    case 51:
    case 53:
    case 55:
        return L("Nieselregen");
    case 56:
    case 57:
        return L("Gefrierender Niesel");
    case 61:
        return L("Leichter Regen");
    case 63:
        return L("Regen");
    case 65:
        return L("Starker Regen");
    case 66:
    case 67:
        return L("Gefrierender Regen");
    case 71:
    case 73:
    case 75:
        return L("Schnee");
    case 77:
        return L("Schneegriesel");
    case 80:
    case 81:
    case 82:
        return L("Regenschauer");
    case 85:
    case 86:
        return L("Schneeschauer");
    case 95:
        return L("Gewitter");
    case 96:
    case 99:
        return L("Gewitter mit Hagel");
    // Code 3 lands here together with unknown codes, in line with the plain cloud from symbol().
    default:
        return L("Bewölkt");
    }
}

}  // namespace kelto::WeatherMapping
