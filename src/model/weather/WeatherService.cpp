/*
 * Builds the request URLs for Open-Meteo's place search and forecast and reads the first hit out
 * of a search answer. It sends nothing itself: the body that answers searchUrl() goes to
 * firstPlace(), and the resulting place goes to forecastUrl(). The server is a parameter of both
 * URL functions, so requests can be directed to another host.
 */
#include "model/weather/WeatherService.h"

#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <utility>

namespace kelto::WeatherService {

namespace {

using QueryItems = QList<std::pair<QString, QString>>;

QUrl withQuery(const QUrl& server, const QString& path, const QueryItems& items) {
    QStringList parts;
    // Encoding the value keeps characters such as & and = from splitting the query: "A&B" becomes
    // "A%26B". Names are not encoded and must be plain literals.
    for (const auto& [name, value] : items)
        parts.append(name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    QUrl url = server;
    url.setPath(path);
    // StrictMode because the parts are already percent-encoded and need no correction by QUrl.
    url.setQuery(parts.join(u'&'), QUrl::StrictMode);
    return url;
}

std::optional<Place> place(const QJsonValue& value) {
    const std::optional<QJsonObject> hit = Json::object(value);
    if (!hit)
        return std::nullopt;
    const std::optional<QString> name = Json::text(*hit, QStringLiteral("name"));
    const std::optional<double> latitude = Json::number(*hit, QStringLiteral("latitude"));
    const std::optional<double> longitude = Json::number(*hit, QStringLiteral("longitude"));
    if (!name || !latitude || !longitude)
        return std::nullopt;
    return Place{*name, *latitude, *longitude};
}

}  // namespace

QUrl searchServer() {
    return QUrl(QStringLiteral("https://geocoding-api.open-meteo.com"));
}

QUrl forecastServer() {
    return QUrl(QStringLiteral("https://api.open-meteo.com"));
}

QUrl searchUrl(const QUrl& server, const QString& place, const QString& language) {
    return withQuery(server, QStringLiteral("/v1/search"),
                     {{QStringLiteral("name"), place},
                      {QStringLiteral("count"), QStringLiteral("1")},
                      {QStringLiteral("language"), language}});
}

QUrl forecastUrl(const QUrl& server, const Place& place) {
    // These names must match the keys that WeatherForecast reads. Six forecast days give today
    // plus the five coming days of a reading, and the automatic time zone makes the stamps local
    // to the place.
    const QString hourly = QStringLiteral("temperature_2m,weather_code,is_day");
    return withQuery(server, QStringLiteral("/v1/forecast"),
                     {{QStringLiteral("latitude"), coordinate(place.latitude)},
                      {QStringLiteral("longitude"), coordinate(place.longitude)},
                      {QStringLiteral("current"), hourly},
                      {QStringLiteral("hourly"), hourly},
                      {QStringLiteral("daily"),
                       QStringLiteral("sunrise,sunset,weather_code,temperature_2m_max,temperature_2m_min")},
                      {QStringLiteral("timezone"), QStringLiteral("auto")},
                      {QStringLiteral("forecast_days"), QStringLiteral("6")}});
}

std::optional<Place> firstPlace(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue results = document.object().value(QStringLiteral("results"));
    if (results.isUndefined() || results.isNull())
        return std::nullopt;
    if (!results.isArray())
        return std::nullopt;
    std::optional<Place> first;
    // Looks at every hit although one is wanted, so a malformed entry after a good one still voids
    // the answer. An empty list leaves no place.
    for (const QJsonValue& value : results.toArray()) {
        const std::optional<Place> hit = place(value);
        if (!hit)
            return std::nullopt;
        if (!first)
            first = hit;
    }
    return first;
}

QString coordinate(double value) {
    // The shortest text that reads back as the same double: 52.52 stays "52.52", while 13 becomes
    // "13.0" below. Text with an exponent, such as "1e-05", must not get the suffix, nor must
    // "nan" or "inf".
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i'))
        text += QStringLiteral(".0");
    return text;
}

QString languageCode(const QLocale& locale) {
    // The C locale and AnyLanguage name no real language to search in, so English stands in for
    // them.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    const QString code = QLocale::languageToCode(locale.language());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

}  // namespace kelto::WeatherService
