/*
 * Runs a WeatherStore against a loopback HTTP server and a clock moved by hand, and checks which
 * requests it sends, which reading it publishes and when it keeps or drops that reading. init()
 * builds a fresh home, settings, clock, server and store for each test and already answers the
 * place search with Berlin. A test then sets a forecast answer and a place, calls
 * refreshIfNeeded(), and waits for readingChanged or for a number of requests. A full refresh is
 * two requests, first the search and then the forecast, and the expected counts build on that.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/WidgetSettings.h"
#include "model/weather/WeatherStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;
using Server = test::LoopbackHttpServer;

namespace {

const QString kSearch = QStringLiteral("/v1/search");
const QString kForecast = QStringLiteral("/v1/forecast");

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A search result with one hit. Its coordinates are the ones the forecast request has to carry, as
// the first test checks.
QByteArray hit(const QString& name) {
    return json({{"results", QJsonArray{QJsonObject{{"name", name}, {"latitude", 52.52}, {"longitude", 13.41}}}}});
}

// The sun times are local times without an offset, so utc_offset_seconds is needed to place them:
// 16:20 at 3600 seconds is 15:20 UTC. Two days give two sunrises and two sunsets, four events in
// all.
QByteArray forecast(double temperature) {
    return json({{"current", QJsonObject{{"temperature_2m", temperature}, {"weather_code", 0}, {"is_day", 1}}},
                 {"daily", QJsonObject{{"sunrise", QJsonArray{"2027-01-15T08:10", "2027-01-16T08:09"}},
                                       {"sunset", QJsonArray{"2027-01-15T16:20", "2027-01-16T16:22"}}}},
                 {"utc_offset_seconds", 3600}});
}

Server::Response answer(const QByteArray& body) {
    return Server::text(200, body, "application/json");
}

}  // namespace

class WeatherStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Server> m_server;
    std::unique_ptr<WeatherStore> m_store;

    void setPlace(const QString& place) { WidgetSettings::weatherPlace.set(*m_defaults, place); }
    // Compares the path without its query, so forecasts for different coordinates are counted
    // alike and searches are left out.
    int forecastRequests() const {
        int count = 0;
        for (const Server::Request& request : m_server->requests())
            count += request.path() == kForecast.toUtf8();
        return count;
    }
    // The spy is attached after refreshIfNeeded() has returned, so this relies on the reading
    // being published later, from the event loop that wait() runs. A signal emitted inside
    // refreshIfNeeded() itself would be missed.
    bool waitForReading() {
        QSignalSpy published(m_store.get(), &WeatherStore::readingChanged);
        return published.wait(5000);
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        // 09:00 UTC is 10:00 at the forecast's offset of one hour, so the first day's sunrise is
        // past and its sunset still ahead.
        m_clock = std::make_unique<ManualClock>(QDateTime::fromString("2027-01-15T09:00:00Z", Qt::ISODate));
        m_server = std::make_unique<Server>();
        m_server->respond(kSearch, answer(hit("Berlin")));
        m_store = std::make_unique<WeatherStore>(*m_defaults, *m_clock, m_server->url());
    }
    void cleanup() {
        // The store goes before the server it sends its requests to.
        m_store.reset();
        m_server.reset();
    }

    void fetchesPlaceThenForecastAndPublishes() {
        m_server->respond(kForecast, answer(forecast(7.4)));
        setPlace(QStringLiteral("  Berlin Mitte\t"));
        QCOMPARE(WeatherStore::placeholder(*m_defaults), L("Lädt …"));
        m_store->refreshIfNeeded();
        QVERIFY(waitForReading());
        // The reading holds whole degrees. Rounding and cutting off both turn 7.4 into 7, so this
        // does not tell them apart.
        QCOMPARE(m_store->reading()->temperature, 7);
        // The name comes from the search hit, not from the "Berlin Mitte" that was typed.
        QCOMPARE(m_store->reading()->place, QStringLiteral("Berlin"));
        QCOMPARE(m_store->sunEvents().size(), 4);
        const QList<Server::Request> requests = m_server->requests();
        QCOMPARE(requests.size(), 2);
        // The blanks around the typed place are gone, while the one inside it is percent-encoded.
        QCOMPARE(requests[0].target, QByteArray("/v1/search?name=Berlin%20Mitte&count=1&language=")
                                         + WeatherService::languageCode(QLocale()).toUtf8());
        QVERIFY(requests[1].target.startsWith("/v1/forecast?latitude=52.52&longitude=13.41&current="));
        // The next event after 09:00 local +1 (08:00 UTC) is that day's sunset.
        QCOMPARE(m_store->nextSunEvent(m_clock->now()),
                 (SunEvent{QDateTime::fromString("2027-01-15T15:20:00Z", Qt::ISODate), false}));
        // The last known event is the second sunset, 16:22 local or 15:22 UTC on the 16th, so
        // nothing is left by midnight of the 17th.
        QVERIFY(!m_store->nextSunEvent(QDateTime::fromString("2027-01-17T00:00:00Z", Qt::ISODate)));
    }

    void asksAgainOnlyAfterHalfAnHourOrANewPlace() {
        m_server->respond(kForecast, answer(forecast(7.4)));
        setPlace(QStringLiteral("Berlin"));
        m_store->refreshIfNeeded();
        QVERIFY(waitForReading());
        // Pins the boundary: at exactly 1800 seconds the reading still counts as fresh, and the
        // one second added further down makes it due.
        m_clock->advance(1800);
        m_store->refreshIfNeeded();  // nothing is due
        QVERIFY(test::waitUntilAnswered(*m_store));
        QCOMPARE(forecastRequests(), 1);
        m_clock->advance(1);
        m_server->respond(kForecast, answer(forecast(9)));
        m_store->refreshIfNeeded();
        QVERIFY(waitForReading());
        QCOMPARE(m_store->reading()->temperature, 9);
        // The clock stands still here, so only the changed place can cause the third forecast. The
        // server still answers each search with Berlin, which is why the test checks the count and
        // not the name.
        setPlace(QStringLiteral("Hamburg"));
        m_server->respond(kForecast, answer(forecast(3)));
        m_store->refreshIfNeeded();
        QVERIFY(waitForReading());
        QCOMPARE(forecastRequests(), 3);
    }

    void blankPlaceClearsWithoutAsking() {
        m_server->respond(kForecast, answer(forecast(7.4)));
        setPlace(QStringLiteral("Berlin"));
        m_store->refreshIfNeeded();
        QVERIFY(waitForReading());
        setPlace(QStringLiteral(" \t "));
        m_store->refreshIfNeeded();
        // There is no wait before this check: the reading has to be gone when refreshIfNeeded()
        // returns. The sun events stay.
        QVERIFY(!m_store->reading());
        QCOMPARE(m_store->sunEvents().size(), 4);
        QCOMPARE(WeatherStore::placeholder(*m_defaults), L("Ort fehlt"));
        QCOMPARE(m_server->requests().size(), 2);
    }

    void unknownPlaceKeepsTheLastReading() {
        m_server->respond(kForecast, answer(forecast(7.4)));
        setPlace(QStringLiteral("Berlin"));
        m_store->refreshIfNeeded();
        QVERIFY(waitForReading());
        m_server->respond(kSearch, answer(R"({"results":[]})"));
        setPlace(QStringLiteral("Atlantis"));
        m_store->refreshIfNeeded();
        // The search and forecast for Berlin, then the search for Atlantis. With no hit there are
        // no coordinates, so no second forecast may follow.
        QVERIFY(m_server->waitForRequests(3));
        QVERIFY(test::waitUntilAnswered(*m_store));
        QCOMPARE(forecastRequests(), 1);
        QCOMPARE(m_store->reading()->place, QStringLiteral("Berlin"));
    }

    // Answers that are not a forecast, and transfers that break the limits,
    // leave the store as it was.
    void badForecastsChangeNothing_data() {
        QTest::addColumn<Server::Response>("response");
        QTest::newRow("HTML") << Server::text(200, "<html><body>Service unavailable</body></html>", "text/html");
        // The first 40 bytes end in the middle of the object, so this is not valid JSON.
        QTest::newRow("truncated") << answer(forecast(7).left(40));
        QTest::newRow("missing current") << answer(R"({"daily":{"sunrise":[],"sunset":[]}})");
        Server::Response huge = answer({});
        // Just past the store's own limit, so the row keeps its meaning if the limit is changed.
        huge.generatedBodySize = WeatherStore::serviceLimits.maxBytes + 4096;
        QTest::newRow("over the size cap") << huge;
        Server::Response cut = answer(forecast(7));
        cut.closeAfterBodyBytes = 30;
        QTest::newRow("connection dropped") << cut;
    }
    void badForecastsChangeNothing() {
        QFETCH(Server::Response, response);
        m_server->respond(kForecast, response);
        setPlace(QStringLiteral("Berlin"));
        // Attached before the refresh, because the test has to show that no signal came at all.
        QSignalSpy published(m_store.get(), &WeatherStore::readingChanged);
        m_store->refreshIfNeeded();
        // Makes sure the bad forecast was really requested; without this the checks below would
        // also pass for a store that had asked for nothing.
        QVERIFY(m_server->waitForRequests(2));
        QVERIFY(test::waitUntilAnswered(*m_store));
        QCOMPARE(published.size(), 0);
        QVERIFY(!m_store->reading());
        QVERIFY(m_store->sunEvents().isEmpty());
    }

    void slowServiceTimesOut() {
        // A separate store with a limit of 300 ms, so the test need not sit out the usual one.
        WeatherStore impatient(*m_defaults, *m_clock, m_server->url(), {std::chrono::milliseconds(300), 1024 * 1024});
        Server::Response stalled = answer(forecast(7));
        // One byte every 100 ms keeps data coming more often than the 300 ms limit, so a limit on
        // idle time alone would not end the transfer. The body is well over 100 bytes and would
        // take more than ten seconds, longer than the five the test waits for the answer to be
        // abandoned.
        stalled.dripBytes = 1;
        stalled.dripIntervalMs = 100;
        m_server->respond(kForecast, stalled);
        setPlace(QStringLiteral("Berlin"));
        impatient.refreshIfNeeded();
        QVERIFY(m_server->waitForRequests(2));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->abandonedAnswers(), 1, 5000);
        QVERIFY(!impatient.reading());
    }
};

KELTO_TEST(WeatherStoreTest)
#include "WeatherStoreTest.moc"
