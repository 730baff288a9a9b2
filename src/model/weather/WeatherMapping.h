#pragma once

#include "model/weather/WeatherForecast.h"
#include "model/weather/WeatherReading.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace kelto {

// Turns a decoded forecast into what the views show, and names the symbol
// and condition text of a WMO weather code.
namespace WeatherMapping {

struct Mapped {
    WeatherReading reading;
    QList<SunEvent> sun;  // in time order
    bool operator==(const Mapped&) const = default;
};

// The reading and the sun events of `forecast` for `place` at `now`; hour
// labels and weekday names in `locale`.
Mapped reading(const WeatherForecast& forecast, const QString& place, const QDateTime& now,
               const QLocale& locale = QLocale());

// The zone of the forecast's times: the fixed offset (0 when absent), the
// system's zone when the offset makes none.
QTimeZone zone(std::optional<int> utcOffsetSeconds);

// Nearest whole number, halves away from zero.
int rounded(double value);

// The symbol name of a weather code by day or night; "cloud.fill" for any
// code not known.
QString symbol(int code, bool day);
// The localised condition text of a weather code by day or night.
QString condition(int code, bool day);

}  // namespace WeatherMapping

}  // namespace kelto
