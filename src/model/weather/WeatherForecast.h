#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kelto {

// The forecast service's answer as far as the program reads it. Times are
// the place's local times without a zone, as the service writes them.
struct WeatherForecast {
    struct Now {
        double temperature = 0;
        int code = 0;
        int isDay = 0;
        bool operator==(const Now&) const = default;
    };
    struct Hours {
        QStringList time;
        QList<double> temperature;
        QList<int> code;
        QList<int> isDay;
        bool operator==(const Hours&) const = default;
    };
    struct Days {
        std::optional<QStringList> time;
        QStringList sunrise;
        QStringList sunset;
        std::optional<QList<int>> code;
        std::optional<QList<double>> maximum;
        std::optional<QList<double>> minimum;
        bool operator==(const Days&) const = default;
    };

    Now current;
    std::optional<Hours> hourly;
    std::optional<Days> daily;
    std::optional<int> utcOffsetSeconds;

    // The forecast of a body: "current" with its three members is required,
    // "hourly" (all four arrays when present), "daily" (sunrise and sunset
    // when present) and "utc_offset_seconds" are optional; null counts as
    // absent. A missing required member or a value of the wrong type, also
    // inside an array, gives none. So does a temperature beyond a million
    // degrees or a code beyond the range of int, which no weather has and
    // which could not be rounded into a whole number.
    static std::optional<WeatherForecast> decode(const QByteArray& body);

    bool operator==(const WeatherForecast&) const = default;
};

}  // namespace kelto
