#pragma once

#include "model/slots/SunEvent.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// One coming hour of the forecast.
struct WeatherHour {
    QDateTime id;  // the start of the hour
    QString label;
    QString symbol;
    int temperature = 0;
    bool operator==(const WeatherHour&) const = default;
};

// One coming day of the forecast.
struct WeatherDay {
    QDateTime id;  // midnight of the day in the forecast's time zone
    QString label;
    QString symbol;
    int low = 0;
    int high = 0;
    bool operator==(const WeatherDay&) const = default;
};

// The weather now at a place, its next hours and coming days.
struct WeatherReading {
    int temperature = 0;
    QString symbol;
    QString place;
    QString condition;
    std::optional<int> high;
    std::optional<int> low;
    QList<WeatherHour> hours;  // at most 6
    QList<WeatherDay> days;    // at most 5, tomorrow first
    bool operator==(const WeatherReading&) const = default;
};

}  // namespace kelto
