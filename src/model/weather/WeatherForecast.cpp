/*
 * Decodes the JSON answer of a weather service into a WeatherForecast, or into nothing if a part
 * that is read does not fit. A reader object walks the document, returns a default wherever a
 * value cannot be read and raises one shared flag. decode() looks at that flag once, at the end,
 * so a single bad array element discards the whole forecast, while an absent optional section
 * merely stays empty.
 */
#include "model/weather/WeatherForecast.h"

#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace kelto {

namespace {

// Outside this range a temperature is no reading but a broken answer.
constexpr double weatherForecastTemperatureBound = 1e6;

// Decoding stops at the first member that does not read; `failed` records it.
class ForecastReader {
public:
    // Is never reset, so a failure survives any later successful read. Reading goes on after it is
    // set, and the defaults returned from then on are thrown away by decode().
    bool failed = false;

    // A member that may be missing or null.
    static bool isAbsent(const QJsonObject& object, const QString& key) {
        return !object.contains(key) || object.value(key).isNull();
    }

    double temperature(const QJsonValue& value) {
        const std::optional<double> number = Json::number(value);
        // The bound keeps the later rounding to int within range: 1000000 passes, 1000001 fails.
        if (!number || std::abs(*number) > weatherForecastTemperatureBound)
            failed = true;
        return number.value_or(0);
    }

    int integer(const QJsonValue& value) {
        const std::optional<qint64> number = Json::integer(value);
        // The range is checked in 64 bits, before the narrowing below. For 2147483648 the flag is
        // set, and the narrowed number never leaves decode().
        if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
            failed = true;
        return int(number.value_or(0));
    }

    QString text(const QJsonValue& value) {
        const std::optional<QString> string = Json::text(value);
        if (!string)
            failed = true;
        return string.value_or(QString());
    }

    QJsonArray array(const QJsonObject& object, const QString& key) {
        const std::optional<QJsonArray> found = Json::array(object, key);
        if (!found)
            failed = true;
        return found.value_or(QJsonArray());
    }

    // Takes the element reader as a member function pointer, so one loop serves numbers and texts
    // alike. When array() fails it hands back an empty array, the loop does not run and the flag
    // is already set.
    template <class T, class Read>
    QList<T> list(const QJsonObject& object, const QString& key, Read read) {
        QList<T> values;
        for (const QJsonValue& value : array(object, key))
            values.append((this->*read)(value));
        return values;
    }

    QList<double> temperatures(const QJsonObject& object, const QString& key) {
        return list<double>(object, key, &ForecastReader::temperature);
    }
    QList<int> integers(const QJsonObject& object, const QString& key) {
        return list<int>(object, key, &ForecastReader::integer);
    }
    QStringList texts(const QJsonObject& object, const QString& key) {
        return list<QString>(object, key, &ForecastReader::text);
    }

    // Here the reader takes the object and key, not a single value as in list(). An absent key
    // gives nullopt and leaves the flag alone; a present value of the wrong type gives a filled
    // optional and sets the flag.
    template <class T, class Read>
    std::optional<T> optional(const QJsonObject& object, const QString& key, Read read) {
        if (isAbsent(object, key))
            return std::nullopt;
        return (this->*read)(object, key);
    }

    QJsonObject object(const QJsonValue& value) {
        const std::optional<QJsonObject> found = Json::object(value);
        if (!found)
            failed = true;
        return found.value_or(QJsonObject());
    }

    // The order must follow the fields of Now. The code and the day flag are both int, so swapping
    // them would still compile.
    WeatherForecast::Now now(const QJsonObject& current) {
        return {temperature(current.value(QStringLiteral("temperature_2m"))),
                integer(current.value(QStringLiteral("weather_code"))),
                integer(current.value(QStringLiteral("is_day")))};
    }

    // The lengths of the four arrays are not compared here; WeatherMapping checks each index
    // before using it. As in now(), the order has to match the fields, since the last two have the
    // same type.
    WeatherForecast::Hours hours(const QJsonObject& hourly) {
        return {texts(hourly, QStringLiteral("time")), temperatures(hourly, QStringLiteral("temperature_2m")),
                integers(hourly, QStringLiteral("weather_code")), integers(hourly, QStringLiteral("is_day"))};
    }

    WeatherForecast::Days days(const QJsonObject& daily) {
        WeatherForecast::Days days;
        days.time = optional<QStringList>(daily, QStringLiteral("time"), &ForecastReader::texts);
        // The sun times skip the absent check that the other four lists get, so a daily section
        // may consist of sunrise and sunset alone.
        days.sunrise = texts(daily, QStringLiteral("sunrise"));
        days.sunset = texts(daily, QStringLiteral("sunset"));
        days.code = optional<QList<int>>(daily, QStringLiteral("weather_code"), &ForecastReader::integers);
        days.maximum =
            optional<QList<double>>(daily, QStringLiteral("temperature_2m_max"), &ForecastReader::temperatures);
        days.minimum =
            optional<QList<double>>(daily, QStringLiteral("temperature_2m_min"), &ForecastReader::temperatures);
        return days;
    }
};

}  // namespace

std::optional<WeatherForecast> WeatherForecast::decode(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    ForecastReader read;
    WeatherForecast forecast;
    forecast.current = read.now(read.object(root.value(QStringLiteral("current"))));
    // A missing or null section leaves the optional empty, which WeatherMapping takes as nothing
    // to show for it. The section "current" above has no such check because it is required.
    if (!ForecastReader::isAbsent(root, QStringLiteral("hourly")))
        forecast.hourly = read.hours(read.object(root.value(QStringLiteral("hourly"))));
    if (!ForecastReader::isAbsent(root, QStringLiteral("daily")))
        forecast.daily = read.days(read.object(root.value(QStringLiteral("daily"))));
    if (!ForecastReader::isAbsent(root, QStringLiteral("utc_offset_seconds")))
        forecast.utcOffsetSeconds = read.integer(root.value(QStringLiteral("utc_offset_seconds")));
    // The one exit for all failures noted above. Without it, placeholder zeros and empty lists
    // would pass as real readings.
    if (read.failed)
        return std::nullopt;
    return forecast;
}

}  // namespace kelto
