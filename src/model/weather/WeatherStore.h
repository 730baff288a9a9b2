#pragma once

#include "core/CappedGet.h"
#include "core/WorkPool.h"
#include "model/weather/WeatherForecast.h"
#include "model/weather/WeatherMapping.h"
#include "model/weather/WeatherReading.h"
#include "model/weather/WeatherService.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <optional>

namespace kelto {

class Clock;
class Defaults;

// The one source of weather: the place typed into the widget settings
// ("widgetWeatherPlace") is looked up with the Open-Meteo place search, its
// six-day forecast fetched, and the result published as one reading and as
// the sunrises and sunsets of the forecast days. Kept in memory only.
//
// Viewers ask with refreshIfNeeded() as often as they like: the store
// fetches only when the place changed or its last fetch started more than
// 30 minutes ago, and a failed fetch is not repeated sooner. Failures are
// silent: the last reading stays. Main thread only; it keeps no timer.
class WeatherStore : public QObject {
    Q_OBJECT

public:
    using Reading = WeatherReading;
    using Hour = WeatherHour;
    using Day = WeatherDay;

    static constexpr int refetchAfterSeconds = 1800;
    static constexpr CappedLimits serviceLimits{std::chrono::milliseconds(10'000), 1024 * 1024};

    // `defaults` and `clock` must outlive the store. `testServer`, when it is
    // plain http on a loopback address, answers both the place search and
    // the forecast; any other address is ignored and the real services are
    // used. Every request is held to `limits`.
    WeatherStore(const Defaults& defaults, const Clock& clock, std::optional<QUrl> testServer = {},
                 CappedLimits limits = serviceLimits, QObject* parent = nullptr);

    const std::optional<Reading>& reading() const { return m_reading; }
    const QList<SunEvent>& sunEvents() const { return m_sunEvents; }
    // The first sunrise or sunset strictly after `now`; none when the
    // forecast holds no later one.
    std::optional<SunEvent> nextSunEvent(const QDateTime& now) const;

    // Starts a fetch when one is due and returns at once; clears the reading
    // when no place is set.
    void refreshIfNeeded();

    // What a view shows while there is no reading: "Ort fehlt" without a
    // place, "Lädt …" with one.
    static QString placeholder(const Defaults& defaults);
    // The place setting without the blanks around it (line breaks stay).
    static QString place(const Defaults& defaults);

    // The reading and sun events of a forecast for `place` at `now`.
    static WeatherMapping::Mapped reading(const WeatherForecast& forecast, const QString& place, const QDateTime& now);

Q_SIGNALS:
    void readingChanged();
    void sunEventsChanged();

private:
    void load(const QString& place, quint64 generation);
    void loadForecast(const WeatherService::Place& place, quint64 generation);
    void publish(const QByteArray& body, const QString& placeName, quint64 generation);
    void setReading(const std::optional<Reading>& reading);

    const Defaults& m_defaults;
    const Clock& m_clock;
    const QUrl m_searchServer;
    const QUrl m_forecastServer;
    const CappedLimits m_limits;
    // A child of the store: the requests under way are the store's
    // descendants while they last.
    QNetworkAccessManager m_network;
    std::optional<Reading> m_reading;
    QList<SunEvent> m_sunEvents;
    QDateTime m_fetchedAt;
    QString m_fetchedFor;
    // Only the newest fetch may publish, so a slow answer for a place the
    // user has since replaced never overwrites the newer one.
    Generation m_fetches;
};

}  // namespace kelto
