/*
 * Turns the place setting into weather through a chain of steps: refreshIfNeeded() queues load(),
 * the search hit goes to loadForecast(), and publish() decodes the forecast and stores the result.
 * The generation number drawn at the start travels along and is compared only at the end, so an
 * outdated fetch may finish its requests but changes nothing. A step that fails simply ends the
 * chain.
 */
#include "model/weather/WeatherStore.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/settings/WidgetSettings.h"

#include <QLocale>

#include <algorithm>

namespace kelto {

KELTO_LOG_CATEGORY(logWeather, "weather")

namespace {

// The constructor calls this once for each service, so a refused address is logged twice.
QUrl weatherServer(const std::optional<QUrl>& testServer, const QUrl& service) {
    if (!testServer)
        return service;
    if (isLoopbackHttp(*testServer))
        return *testServer;
    qCWarning(logWeather, "weather test server ignored: only a loopback http address may replace the service");
    return service;
}

}  // namespace

WeatherStore::WeatherStore(const Defaults& defaults, const Clock& clock, std::optional<QUrl> testServer,
                           CappedLimits limits, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_clock(clock),
      m_searchServer(weatherServer(testServer, WeatherService::searchServer())),
      m_forecastServer(weatherServer(testServer, WeatherService::forecastServer())),
      m_limits(limits),
      m_network(this) {}

std::optional<SunEvent> WeatherStore::nextSunEvent(const QDateTime& now) const {
    // The search stops at the first match, so the answer is the nearest event only while the list
    // is in time order. With events at 06:00 and 20:00, asking at exactly 06:00 gives 20:00.
    const auto next = std::find_if(m_sunEvents.cbegin(), m_sunEvents.cend(),
                                   [&now](const SunEvent& event) { return event.date > now; });
    if (next == m_sunEvents.cend())
        return std::nullopt;
    return *next;
}

QString WeatherStore::place(const Defaults& defaults) {
    return Text::trimBlanks(WidgetSettings::weatherPlace.value(defaults));
}

QString WeatherStore::placeholder(const Defaults& defaults) {
    return place(defaults).isEmpty() ? L("Ort fehlt") : L("Lädt …");
}

WeatherMapping::Mapped WeatherStore::reading(const WeatherForecast& forecast, const QString& place,
                                             const QDateTime& now) {
    return WeatherMapping::reading(forecast, place, now);
}

void WeatherStore::refreshIfNeeded() {
    const QString wanted = place(m_defaults);
    if (wanted.isEmpty())
        return setReading(std::nullopt);
    const QDateTime now = m_clock.now();
    // A fetch started at 12:00:00 still counts at 12:30:00 (1800 seconds); from 12:30:01 on a new
    // one is due.
    if (wanted == m_fetchedFor && m_fetchedAt.isValid() && m_fetchedAt.secsTo(now) <= refetchAfterSeconds)
        return;
    // Noted before the request is sent, so calls made while it is under way stop at the check
    // above instead of starting more.
    m_fetchedFor = wanted;
    m_fetchedAt = now;
    const quint64 generation = m_fetches.next();
    // Queued, so that building and sending the request happens in the event loop after the caller
    // has returned.
    QMetaObject::invokeMethod(this, [this, wanted, generation] { load(wanted, generation); }, Qt::QueuedConnection);
}

void WeatherStore::load(const QString& place, quint64 generation) {
    const QUrl url = WeatherService::searchUrl(m_searchServer, place, WeatherService::languageCode(QLocale()));
    if (!url.isValid())
        return;
    cappedGet(m_network, url, m_limits, this, [this, generation](const std::optional<CappedAnswer>& answer) {
        if (!answer)
            return;
        if (const std::optional<WeatherService::Place> hit = WeatherService::firstPlace(answer->body))
            loadForecast(*hit, generation);
    });
}

void WeatherStore::loadForecast(const WeatherService::Place& place, quint64 generation) {
    const QUrl url = WeatherService::forecastUrl(m_forecastServer, place);
    if (!url.isValid())
        return;
    // The name of the hit, not the typed text, is what the reading will carry.
    cappedGet(m_network, url, m_limits, this,
              [this, name = place.name, generation](const std::optional<CappedAnswer>& answer) {
                  if (answer)
                      publish(answer->body, name, generation);
              });
}

// The two checks catch different cases. If the setting changes from Wien to Graz and nobody has
// called refreshIfNeeded() yet, the generation is still current and only the comparison with
// m_fetchedFor stops the Wien answer.
void WeatherStore::publish(const QByteArray& body, const QString& placeName, quint64 generation) {
    // A place cleared or changed since this fetch started must not get the
    // older place's weather back.
    if (!m_fetches.isCurrent(generation) || place(m_defaults) != m_fetchedFor)
        return;
    const std::optional<WeatherForecast> forecast = WeatherForecast::decode(body);
    if (!forecast)
        return;
    const WeatherMapping::Mapped mapped = reading(*forecast, placeName, m_clock.now());
    // Stored before the reading, so a slot on readingChanged() already finds the matching sun
    // events.
    if (mapped.sun != m_sunEvents) {
        m_sunEvents = mapped.sun;
        Q_EMIT sunEventsChanged();
    }
    setReading(mapped.reading);
}

void WeatherStore::setReading(const std::optional<Reading>& reading) {
    if (reading == m_reading)
        return;
    m_reading = reading;
    Q_EMIT readingChanged();
}

}  // namespace kelto
