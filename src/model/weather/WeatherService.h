#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <optional>

namespace kelto {

// The two Open-Meteo services the weather is read from: the place search and
// the forecast. The requests carry no key or token.
namespace WeatherService {

// A place the search found.
struct Place {
    QString name;
    double latitude = 0;
    double longitude = 0;
    bool operator==(const Place&) const = default;
};

// The services' own addresses.
QUrl searchServer();
QUrl forecastServer();

// "/v1/search" on `server` for `place` (one hit, names in `language`).
// Every character of the place outside the unreserved set is escaped, so
// typed text cannot add query items of its own.
QUrl searchUrl(const QUrl& server, const QString& place, const QString& language);
// "/v1/forecast" on `server` for six days at the coordinates.
QUrl forecastUrl(const QUrl& server, const Place& place);

// The first hit of a search answer; none when the answer does not decode
// (a hit without name, latitude or longitude fails it all) or has no hits.
std::optional<Place> firstPlace(const QByteArray& body);

// The shortest decimal text that reads back as `value`; a whole number
// keeps ".0" ("13.0").
QString coordinate(double value);

// The language code of `locale` ("de"), "en" when it names none.
QString languageCode(const QLocale& locale);

}  // namespace WeatherService

}  // namespace kelto
