/*
 * Checks the weather code from the raw server answer to the values shown: decoding the forecast
 * JSON, mapping it to a reading with days, hours and sun events, turning weather codes into
 * symbols and texts, and building and reading the place search. The mapping tests assemble a JSON
 * object from the shared fixtures, decode it and map it for a fixed moment, so no result depends
 * on the real clock. Decoding is strict about the shape of the answer, while mapping copes with
 * arrays that are too short or partly unusable.
 */
#include "core/Localization.h"
#include "model/weather/WeatherForecast.h"
#include "model/weather/WeatherMapping.h"
#include "model/weather/WeatherService.h"
#include "support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

using namespace kelto;

namespace {

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The smallest root that decodes needs just this member. 6.6 is chosen to show rounding, to 7.
const QJsonObject kNow{{"temperature_2m", 6.6}, {"weather_code", 3}, {"is_day", 1}};

// Members are inserted after "current", so a member of that name would replace kNow.
QJsonObject forecastWith(const QJsonObject& members) {
    QJsonObject root{{"current", kNow}};
    for (auto it = members.begin(); it != members.end(); ++it)
        root.insert(it.key(), it.value());
    return root;
}

// For fixtures that have to decode. QVERIFY cannot be used in a function that returns a value, so
// a failure ends the whole run through qFatal instead of dereferencing an empty optional.
WeatherForecast decoded(const QJsonObject& root) {
    const std::optional<WeatherForecast> forecast = WeatherForecast::decode(json(root));
    if (!forecast)
        qFatal("fixture forecast does not decode");
    return *forecast;
}

// The text should end in "Z"; without it Qt takes the time as local and the result shifts with the
// machine's time zone.
QDateTime utc(const char* text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

const QJsonObject kDaily{
    {"time", QJsonArray{"2027-01-15", "2027-01-16", "2027-01-17"}},
    {"sunrise", QJsonArray{"2027-01-15T08:10", "2027-01-16T08:09", "2027-01-17T08:08"}},
    {"sunset", QJsonArray{"2027-01-15T16:20", "2027-01-16T16:22", "2027-01-17T16:24"}},
    {"weather_code", QJsonArray{0, 61, 71}},
    {"temperature_2m_max", QJsonArray{4.5, 5.4, -2.5}},
    {"temperature_2m_min", QJsonArray{-0.5, 1.2, -7.49}},
};

}  // namespace

class WeatherForecastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodeRefusesBrokenAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        const QByteArray good = json(forecastWith({{"daily", kDaily}}));
        QTest::newRow("HTML error page") << QByteArray("<html><body>502 Bad Gateway</body></html>");
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("empty") << QByteArray();
        // Valid JSON, but the root is not an object.
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("no current") << json({{"daily", kDaily}});
        QTest::newRow("current without is_day")
            << json({{"current", QJsonObject{{"temperature_2m", 1}, {"weather_code", 3}}}});
        QTest::newRow("code not whole") << json(
            {{"current", QJsonObject{{"temperature_2m", 1}, {"weather_code", 3.5}, {"is_day", 1}}}});
        QTest::newRow("temperature as text")
            << json({{"current", QJsonObject{{"temperature_2m", "7"}, {"weather_code", 3}, {"is_day", 1}}}});
        // A valid JSON number, but far outside what a rounded int can hold.
        QTest::newRow("absurd temperature")
            << json({{"current", QJsonObject{{"temperature_2m", 1e300}, {"weather_code", 3}, {"is_day", 1}}}});
        // Whole, unlike 3.5 above, but larger than the 2147483647 a 32-bit int can hold.
        QTest::newRow("code beyond int")
            << json({{"current", QJsonObject{{"temperature_2m", 1}, {"weather_code", 1e12}, {"is_day", 1}}}});
        // The arrays are empty, so the missing key is the sole defect. An "is_day" that is present
        // but shorter than "time" does decode, as the hours test shows.
        QTest::newRow("hourly without is_day")
            << json(forecastWith({{"hourly", QJsonObject{{"time", QJsonArray{}},
                                                         {"temperature_2m", QJsonArray{}},
                                                         {"weather_code", QJsonArray{}}}}}));
        // A null element refuses the answer, whereas null in place of the whole "hourly" member
        // counts as absent.
        QTest::newRow("null inside an array")
            << json(forecastWith({{"hourly", QJsonObject{{"time", QJsonArray{"2027-01-15T10:00"}},
                                                         {"temperature_2m", QJsonArray{QJsonValue()}},
                                                         {"weather_code", QJsonArray{1}},
                                                         {"is_day", QJsonArray{1}}}}}));
        // The sun arrays are required once "daily" is there; a missing minimum temperature is
        // tolerated and shows up later, in the mapping.
        QTest::newRow("daily without sunset")
            << json(forecastWith({{"daily", QJsonObject{{"sunrise", QJsonArray{"2027-01-15T08:10"}}}}}));
    }
    void decodeRefusesBrokenAnswers() {
        QFETCH(QByteArray, body);
        QVERIFY(!WeatherForecast::decode(body));
    }

    void decodeTakesNullAsAbsent() {
        const std::optional<WeatherForecast> forecast = WeatherForecast::decode(json(
            forecastWith({{"hourly", QJsonValue()}, {"daily", QJsonValue()}, {"utc_offset_seconds", QJsonValue()}})));
        // QVERIFY leaves the test on failure, which guards the dereferences below.
        QVERIFY(forecast);
        QVERIFY(!forecast->hourly && !forecast->daily && !forecast->utcOffsetSeconds);
        QCOMPARE(forecast->current.code, 3);
    }

    // With an offset of 3600 the moment 09:00 UTC is 10:00 on the 15th at the place. That day
    // supplies high and low, and the 16th and 17th become the list of days.
    void mapsTodayDaysAndSunEvents() {
        const WeatherForecast forecast = decoded(forecastWith({{"daily", kDaily}, {"utc_offset_seconds", 3600}}));
        const auto mapped = WeatherMapping::reading(forecast, "Berlin", utc("2027-01-15T09:00:00Z"), QLocale::c());
        QCOMPARE(mapped.reading.temperature, 7);
        QCOMPARE(mapped.reading.place, QStringLiteral("Berlin"));
        QCOMPARE(mapped.reading.symbol, QStringLiteral("cloud.fill"));
        QCOMPARE(mapped.reading.high, 5);   // 4.5 rounds away from zero
        QCOMPARE(mapped.reading.low, -1);   // -0.5 too
        QCOMPARE(mapped.reading.days.size(), 2);
        QCOMPARE(mapped.reading.days[0].symbol, QStringLiteral("cloud.rain.fill"));
        QCOMPARE(mapped.reading.days[1].high, -3);
        QCOMPARE(mapped.reading.days[1].low, -7);
        // A day's id is its local midnight in UTC: the 16th at 00:00 minus 3600 seconds is the
        // 15th at 23:00.
        QCOMPARE(mapped.reading.days[0].id, utc("2027-01-15T23:00:00Z"));
        // Two events for each of three days. Today's sunrise is kept although it is already past
        // at 09:00 UTC.
        QCOMPARE(mapped.sun.size(), 6);
        // 08:10 local minus one hour is 07:10 UTC. The flag is true for a sunrise and false for a
        // sunset.
        QCOMPARE(mapped.sun[0], (SunEvent{utc("2027-01-15T07:10:00Z"), true}));
        QCOMPARE(mapped.sun[1], (SunEvent{utc("2027-01-15T15:20:00Z"), false}));
        QVERIFY(std::is_sorted(mapped.sun.cbegin(), mapped.sun.cend(),
                               [](const SunEvent& a, const SunEvent& b) { return a.date < b.date; }));
    }

    // "days" counts the days after today, and "today" tells whether high and low are set. A day
    // needs a readable date, a maximum and a minimum. The sun events stay at six because they
    // don't depend on those three arrays.
    void dailyGapsDropDaysButKeepSunEvents_data() {
        QTest::addColumn<QJsonObject>("daily");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("today");
        QJsonObject noMin = kDaily;
        noMin.remove("temperature_2m_min");
        QJsonObject shortMax = kDaily;
        // Values for the 15th and 16th remain, so today is complete, the 16th is listed and the
        // 17th drops out.
        shortMax["temperature_2m_max"] = QJsonArray{4.5, 5.4};
        QJsonObject emptyMax = kDaily;
        emptyMax["temperature_2m_max"] = QJsonArray{};
        QJsonObject oddTime = kDaily;
        // The unreadable date costs just its own day: the 17th, behind it, is still listed.
        oddTime["time"] = QJsonArray{"2027-01-15", "16.01.2027", "2027-01-17"};
        QTest::newRow("no minimum") << noMin << 0 << false;
        QTest::newRow("short maximum") << shortMax << 1 << true;
        QTest::newRow("empty maximum") << emptyMax << 0 << false;
        QTest::newRow("a day in another form") << oddTime << 1 << true;
    }
    void dailyGapsDropDaysButKeepSunEvents() {
        QFETCH(QJsonObject, daily);
        QFETCH(int, days);
        QFETCH(bool, today);
        const auto mapped = WeatherMapping::reading(decoded(forecastWith({{"daily", daily}})), "X",
                                                    utc("2027-01-15T09:00:00Z"), QLocale::c());
        QCOMPARE(mapped.reading.days.size(), days);
        QCOMPARE(mapped.reading.high.has_value(), today);
        QCOMPARE(mapped.reading.low.has_value(), today);
        QCOMPARE(mapped.sun.size(), 6);
    }

    void hoursStartAfterNowAndStopAtSix() {
        QJsonArray times, temperatures, codes;
        for (int hour = 8; hour < 20; ++hour) {
            times.append(QStringLiteral("2027-01-15T%1:00").arg(hour, 2, 10, QLatin1Char('0')));
            // 0.49 stays below the half, so 10:00 with 10.49 degrees has to show 10.
            temperatures.append(hour + 0.49);
            codes.append(0);
        }
        // The flags cover 08:00 to 11:00, with 11:00 marked as night. Hours beyond the array count
        // as day, so the sequence from 10:00 is sun, moon, sun.
        const QJsonObject hourly{{"time", times}, {"temperature_2m", temperatures}, {"weather_code", codes},
                                 {"is_day", QJsonArray{1, 1, 1, 0}}};  // shorter than "time": day
        const WeatherForecast forecast = decoded(forecastWith({{"hourly", hourly}}));
        // No "utc_offset_seconds": the times are UTC. 09:59 is a minute before 10:00.
        const auto mapped = WeatherMapping::reading(forecast, "X", utc("2027-01-15T09:59:00Z"), QLocale::c());
        // Ten hours from 10:00 to 19:00 are still ahead, and the list is cut after six.
        QCOMPARE(mapped.reading.hours.size(), 6);
        QCOMPARE(mapped.reading.hours[0].id, utc("2027-01-15T10:00:00Z"));
        QCOMPARE(mapped.reading.hours[0].temperature, 10);
        QCOMPARE(mapped.reading.hours[0].symbol, QStringLiteral("sun.max.fill"));
        QCOMPARE(mapped.reading.hours[1].symbol, QStringLiteral("moon.stars.fill"));
        QCOMPARE(mapped.reading.hours[2].symbol, QStringLiteral("sun.max.fill"));
        // The last entry is 19:00, so nothing lies ahead and the list is empty rather than filled
        // with past hours.
        const auto late = WeatherMapping::reading(forecast, "X", utc("2027-01-15T20:00:00Z"), QLocale::c());
        QVERIFY(late.reading.hours.isEmpty());
    }

    // Symbol and text come from separate mappings and need not agree: 52 has a drizzle symbol but
    // the cloudy text. Code 3 keeps its symbol by night, while 1 has a moon variant. Codes outside
    // the known ones, negative included, fall back to the plain cloud.
    void codesGiveSymbolAndCondition_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("day");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("condition");
        QTest::newRow("3 by night") << 3 << false << "cloud.fill" << "Bewölkt";
        QTest::newRow("1 by night") << 1 << false << "cloud.moon.fill" << "Überwiegend klar";
        QTest::newRow("0 by day") << 0 << true << "sun.max.fill" << "Sonnig";
        QTest::newRow("52 drizzle, cloudy text") << 52 << true << "cloud.drizzle.fill" << "Bewölkt";
        QTest::newRow("82 shower") << 82 << true << "cloud.rain.fill" << "Regenschauer";
        QTest::newRow("86 snow shower") << 86 << true << "cloud.snow.fill" << "Schneeschauer";
        QTest::newRow("99 hail") << 99 << true << "cloud.bolt.rain.fill" << "Gewitter mit Hagel";
        QTest::newRow("100 unknown") << 100 << true << "cloud.fill" << "Bewölkt";
        QTest::newRow("negative") << -1 << true << "cloud.fill" << "Bewölkt";
    }
    void codesGiveSymbolAndCondition() {
        QFETCH(int, code);
        QFETCH(bool, day);
        QFETCH(QString, symbol);
        QFETCH(QString, condition);
        QCOMPARE(WeatherMapping::symbol(code, day), symbol);
        // The rows hold the German source text, which goes through L() so that the comparison
        // holds in whatever language is active.
        QCOMPARE(WeatherMapping::condition(code, day), L(condition.toUtf8().constData()));
    }

    // The negative halves matter most: adding 0.5 and flooring would turn -2.5 into -2, and
    // rounding halves to even would as well.
    void roundsHalvesAwayFromZero() {
        QCOMPARE(WeatherMapping::rounded(21.5), 22);
        QCOMPARE(WeatherMapping::rounded(-0.5), -1);
        QCOMPARE(WeatherMapping::rounded(0.49), 0);
        QCOMPARE(WeatherMapping::rounded(-2.5), -3);
    }

    void searchAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("found");
        QTest::newRow("hit") << QByteArray(R"({"results":[{"name":"Berlin","latitude":52.52,"longitude":13.0}]})")
                             << true;
        QTest::newRow("no results") << QByteArray(R"({"generationtime_ms":0.5})") << false;
        QTest::newRow("empty results") << QByteArray(R"({"results":[]})") << false;
        // One incomplete hit voids the whole answer, even though the first hit alone would do.
        QTest::newRow("second hit without name")
            << QByteArray(R"({"results":[{"name":"A","latitude":1,"longitude":2},{"latitude":1,"longitude":2}]})")
            << false;
        QTest::newRow("HTML") << QByteArray("<!doctype html><title>oops</title>") << false;
    }
    void searchAnswers() {
        QFETCH(QByteArray, body);
        QFETCH(bool, found);
        QCOMPARE(WeatherService::firstPlace(body).has_value(), found);
    }

    void requestsAreEscapedAndFixed() {
        const QUrl server(QStringLiteral("https://geo.example"));
        // The "&" and "=" in the typed name must be escaped, otherwise it would add a second
        // "count" parameter to the query.
        const QUrl search = WeatherService::searchUrl(server, QStringLiteral("São Paulo&count=9"), "de");
        // FullyEncoded is needed to see the escapes, since the default form of toString decodes
        // some of them, such as the space.
        QCOMPARE(search.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://geo.example/v1/search?name=S%C3%A3o%20Paulo%26count%3D9&count=1&language=de"));
        // A whole-numbered longitude keeps its decimal and is sent as "13.0". Only the start and
        // end of the address are compared, which leaves the list of requested fields free to
        // change.
        const QUrl forecast = WeatherService::forecastUrl(server, {"Berlin", 52.52, 13.0});
        QVERIFY(
            forecast.toString(QUrl::FullyEncoded)
                .startsWith(QStringLiteral("https://geo.example/v1/forecast?latitude=52.52&longitude=13.0&current=")));
        QVERIFY(forecast.query().endsWith(QStringLiteral("&timezone=auto&forecast_days=6")));
        // The C locale names no language, so English is the fallback.
        QCOMPARE(WeatherService::languageCode(QLocale::c()), QStringLiteral("en"));
        QCOMPARE(WeatherService::languageCode(QLocale(QLocale::German)), QStringLiteral("de"));
    }
};

KELTO_TEST(WeatherForecastTest)
#include "WeatherForecastTest.moc"
