/*
 * Checks what the weather widget draws, speaks and requests, using a store that fetches over HTTP
 * from a server on the loopback interface. A test registers answers for the place search and the
 * forecast, sets a place and lets the store refresh, either directly or by bringing the widget on
 * show. It then reads the widget's marks, a list with the kind, content and frame of what is
 * drawn, and in places the rendered pixels as well. The clock starts at the hour the forecasts are
 * written for and moves only when a test advances it.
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
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PageActivity.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/weather/WeatherFaces.h"
#include "ui/widgets/weather/WeatherInk.h"
#include "ui/widgets/weather/WeatherRange.h"
#include "ui/widgets/weather/WeatherWidget.h"

#include <QDate>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStyleHints>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;
using Server = test::LoopbackHttpServer;

// Makes the type known to Qt's meta-type system, which the columns of test data rely on. The macro
// has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(kelto::WeatherRange::Bar)

namespace {

// A fetch takes two requests: the search turns the place's name into coordinates, and the forecast
// is then asked for those. Tests that count requests therefore expect them in twos.
const QString kSearch = QStringLiteral("/v1/search");
const QString kForecast = QStringLiteral("/v1/forecast");

QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

Server::Response answer(const QByteArray& body) { return Server::text(200, body, "application/json"); }

// A search answer with a single match. The coordinates are the same for any name, so only the name
// tells two places apart.
Server::Response hit(const QString& name) {
    return answer(
        json({{"results", QJsonArray{QJsonObject{{"name", name}, {"latitude", 52.52}, {"longitude", 13.41}}}}}));
}

// Today and the coming days, as (low, high); today's pair is the day's high
// and low, the others are listed.
using Days = QList<std::pair<double, double>>;

// A forecast read at 09:00 UTC on 15 January 2027, in UTC: now sunny by day,
// `hours` coming hours from 10:00 (sun and rain in turn), and `days`.
QByteArray forecast(double now, int hours, const Days& days, bool withLows = true) {
    QJsonArray times, temperatures, codes, daylight;
    for (int index = 0; index < hours; ++index) {
        // The hour is padded to two digits: index 0 gives 10:00, index 7 gives 17:00. It is not
        // carried into the next date, so at most 14 hours, up to 23:00, make valid times.
        times << QStringLiteral("2027-01-15T%1:00").arg(10 + index, 2, 10, QLatin1Char('0'));
        // Rises by one degree an hour from 3, so a temperature tells which hour it belongs to.
        temperatures << 3.0 + index;
        codes << (index % 2 ? 61 : 0);
        daylight << 1;
    }
    // The arrays run in parallel: entry n of each belongs to the same day, and entry 0 is 15
    // January, the day the clock stands at.
    QJsonArray dayTimes, dayCodes, highs, lows;
    for (qsizetype index = 0; index < days.size(); ++index) {
        dayTimes << QDate(2027, 1, 15).addDays(index).toString(Qt::ISODate);
        dayCodes << 3;
        lows << days[index].first;
        highs << days[index].second;
    }
    QJsonObject daily{{"time", dayTimes},
                      {"weather_code", dayCodes},
                      {"temperature_2m_max", highs},
                      {"sunrise", QJsonArray{}},
                      {"sunset", QJsonArray{}}};
    // Without lows the whole array is left out of the answer, not sent empty. The highs and dates
    // are still there, so a test can see what the missing lows alone change.
    if (withLows)
        daily.insert("temperature_2m_min", lows);
    return json({{"current", QJsonObject{{"temperature_2m", now}, {"weather_code", 0}, {"is_day", 1}}},
                 {"hourly", QJsonObject{{"time", times},
                                        {"temperature_2m", temperatures},
                                        {"weather_code", codes},
                                        {"is_day", daylight}}},
                 {"daily", daily},
                 {"utc_offset_seconds", 0}});
}

// The first pair is today's and gives H: 9° and T: 2°; the other six are listed. The last pair is
// the widest and is the sixth listed day, one more than the five that the widest tile draws.
const Days kWeek{{2, 9}, {1, 8}, {-3, 4}, {0, 6}, {2, 11}, {5, 12}, {-8, 20}};

// A store fed by a loopback stand-in of the weather services, the settings
// and clock it reads, and how often the views opened the settings.
struct WeatherRig {
    // The order matters: the store is built from the settings, the clock and the server's address,
    // so these have to exist before it and outlive it.
    test::TestHome home;
    Defaults defaults{home.path("defaults.json"), test::plainCommandLine};
    ManualClock clock{QDateTime::fromString("2027-01-15T09:00:00Z", Qt::ISODate)};
    Server server;
    WeatherStore store{defaults, clock, server.url()};
    int settingsOpened = 0;

    // The callback captures this rig, so the rig must stay where it is and outlive the widgets
    // made with the context.
    WeatherContext context() {
        return {.weather = store, .defaults = defaults, .openSettings = [this] { ++settingsOpened; }};
    }

    void setPlace(const QString& place) { WidgetSettings::weatherPlace.set(defaults, place); }

    // The store's reading of `body` for Berlin.
    bool publish(const QByteArray& body) {
        server.respond(kSearch, hit(QStringLiteral("Berlin")));
        server.respond(kForecast, answer(body));
        setPlace(QStringLiteral("Berlin"));
        // The spy is connected before the refresh, so the signal cannot come while nobody listens.
        QSignalSpy published(&store, &WeatherStore::readingChanged);
        store.refreshIfNeeded();
        // Waiting runs the event loop, which the network exchange needs to make progress. The
        // result is false if no reading is published within 5 seconds, so callers must check it
        // before they use the store's reading.
        return published.wait(5000);
    }

    std::unique_ptr<WeatherWidget> view(WidgetSize size) {
        // Made without a parent, so the returned pointer is the widget's only owner. The widget is
        // given its size but not shown, which is enough for its marks to be read.
        QWidget* made = WidgetContent::make(NotchWidget::Weather, size, {.weather = context()}, nullptr);
        auto* weather = qobject_cast<WeatherWidget*>(made);
        // A widget of another type has no owner at this point, so it is deleted here and the
        // caller gets null.
        if (!weather)
            delete made;
        else
            weather->resize(weather->sizeHint());
        return std::unique_ptr<WeatherWidget>(weather);
    }
};

// Keeps the order of the marks, so tests can compare whole lists and take the first symbol as the
// one for the current weather.
QStringList contents(const QList<WeatherMark>& marks, WeatherMark::Kind kind) {
    QStringList found;
    for (const WeatherMark& mark : marks)
        if (mark.kind == kind)
            found << mark.content;
    return found;
}

QStringList texts(const QList<WeatherMark>& marks) { return contents(marks, WeatherMark::Kind::Text); }
QStringList symbols(const QList<WeatherMark>& marks) { return contents(marks, WeatherMark::Kind::Symbol); }

// Keeps the same order as contents(), so entry n of both belongs to the same mark when asked for
// the same kind.
QList<QRectF> frames(const QList<WeatherMark>& marks, WeatherMark::Kind kind) {
    QList<QRectF> found;
    for (const WeatherMark& mark : marks)
        if (mark.kind == kind)
            found << mark.frame;
    return found;
}

// Points into the given list, which must therefore outlive the result and stay unchanged. If a
// text is drawn more than once the first mark is taken; if it is not drawn the result is null.
const WeatherMark* textMark(const QList<WeatherMark>& marks, const QString& text) {
    for (const WeatherMark& mark : marks)
        if (mark.kind == WeatherMark::Kind::Text && mark.content == text)
            return &mark;
    return nullptr;
}

// mid() stops at the end of the list, so a count that is too large gives fewer labels instead of
// failing, and a count of 0 gives none.
QStringList hourLabels(const WeatherReading& reading, int count) {
    QStringList labels;
    for (const WeatherHour& hour : reading.hours.mid(0, count))
        labels << hour.label;
    return labels;
}

QStringList dayLabels(const WeatherReading& reading, int count) {
    QStringList labels;
    for (const WeatherDay& day : reading.days.mid(0, count))
        labels << day.label;
    return labels;
}

// Order and repeats do not matter. An empty list of wanted texts is always contained, so rows that
// expect no hours or days pass here and need a separate check that none are drawn.
bool containsAll(const QStringList& shown, const QStringList& wanted) {
    for (const QString& text : wanted)
        if (!shown.contains(text))
            return false;
    return true;
}

}  // namespace

// The weather widget: what each size draws of a reading and without one,
// the range bars of the days, the click that opens the settings only while
// there is no weather, and that it asks the store (over the loopback stand-in
// of the services) exactly when its page comes on show.
class WeatherWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The span runs from the lowest low to the highest high, at least one
    // degree; a bar is never shorter than 4 points nor runs off its track.
    void aDaysBarLiesOnTheRangeOfTheShownDays_data() {
        QTest::addColumn<Days>("days");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<WeatherRange::Bar>("bar");
        // The shown days span 0 to 20 degrees, so on a track of 100 points a degree takes 5. From
        // 2 to 4 degrees the bar starts at 10 and is 10 wide.
        QTest::newRow("inside the range") << Days{{10, 20}, {0, 5}} << 2 << 4 << WeatherRange::Bar{10, 10};
        QTest::newRow("the whole range") << Days{{10, 20}, {0, 5}} << 0 << 20 << WeatherRange::Bar{0, 100};
        // A span of nothing is widened to one degree. The bar starts at 0 and its width of 0 is
        // raised to 4.
        QTest::newRow("all days alike") << Days{{5, 5}, {5, 5}} << 5 << 5 << WeatherRange::Bar{0, 4};
        // On a span of 0 to 10, 10 degrees lies at point 100 with no width. Raised to 4 points the
        // bar would leave the track, so it is moved back to 96.
        QTest::newRow("one degree at the hot end") << Days{{0, 10}, {10, 10}} << 10 << 10 << WeatherRange::Bar{96, 4};
        // The low of 6 sets the start at 60. The width would be negative, as the high lies below
        // it, and becomes the shortest one of 4.
        QTest::newRow("high below low") << Days{{0, 10}} << 6 << 2 << WeatherRange::Bar{60, 4};
        // Without days there is still a span to divide by: 0 to 1 degree fills the whole track.
        QTest::newRow("no days") << Days{} << 0 << 1 << WeatherRange::Bar{0, 100};
    }
    void aDaysBarLiesOnTheRangeOfTheShownDays() {
        QFETCH(Days, days);
        QFETCH(int, low);
        QFETCH(int, high);
        QList<WeatherDay> shown;
        // The pairs hold doubles but these rows use whole degrees, so the conversion to int loses
        // nothing.
        for (const auto& [dayLow, dayHigh] : days)
            shown << WeatherDay{{}, {}, {}, int(dayLow), int(dayHigh)};
        // QTEST compares the result with the value of the named column in the current row.
        QTEST(WeatherRange(shown).bar(low, high, 100), "bar");
    }

    // Every size of a full reading draws, inside its tile, what matters at
    // that size; the sun is drawn warm.
    void eachSizeShowsWhatMattersOfAReading_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // The last two columns are how many hours and how many days the tile must draw, counted
        // from the start of the reading.
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("days");
        const QString extremes = QStringLiteral("H: 9° T: 2°");
        const QString condition = L("Sonnig");
        const QString place = QStringLiteral("Berlin");
        const QString temperature = L("%lld°", 7);
        QTest::newRow("icon") << WidgetSize::Icon << QStringList{temperature} << QStringList{place, condition} << 0
                              << 0;
        QTest::newRow("half small") << WidgetSize::HalfSmall << QStringList{temperature, place}
                                    << QStringList{condition} << 0 << 0;
        // The tall tile writes high and low as two texts, one above the other, whereas the larger
        // sizes join them in one.
        QTest::newRow("tall half") << WidgetSize::TallHalf
                                   << QStringList{temperature, L("H: %lld°", 9), L("T: %lld°", 2)}
                                   << QStringList{place, condition} << 0 << 0;
        QTest::newRow("small") << WidgetSize::Small << QStringList{place, temperature, condition, extremes}
                               << QStringList{} << 0 << 0;
        QTest::newRow("large") << WidgetSize::Large << QStringList{place, temperature, condition, extremes}
                               << QStringList{} << 0 << 0;
        QTest::newRow("large medium") << WidgetSize::LargeMedium
                                      << QStringList{place, temperature, condition, extremes} << QStringList{} << 6
                                      << 0;
        QTest::newRow("wide large") << WidgetSize::WideLarge << QStringList{place, temperature, condition, extremes}
                                    << QStringList{} << 5 << 5;
    }
    void eachSizeShowsWhatMattersOfAReading() {
        QFETCH(WidgetSize, size);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QFETCH(int, hours);
        QFETCH(int, days);
        WeatherRig rig;
        // 7.4 degrees read as 7°. Of the eight hours sent the store keeps six. Of the seven days,
        // today's gives only the high and low, which leaves six to list.
        QVERIFY(rig.publish(forecast(7.4, 8, kWeek)));
        const WeatherReading& reading = *rig.store.reading();
        QCOMPARE(reading.hours.size(), 6);
        QCOMPARE(reading.days.size(), 6);
        const std::unique_ptr<WeatherWidget> view = rig.view(size);
        QVERIFY(view);
        const QList<WeatherMark> marks = view->marks();
        const QStringList written = texts(marks);
        QVERIFY2(containsAll(written, shown), qPrintable(written.join(u'|')));
        for (const QString& text : absent)
            QVERIFY2(!written.contains(text), qPrintable(text));
        // 3° is the temperature of the first coming hour and no other value in this reading, so
        // finding it tells that hours are drawn, and its absence that they are not.
        QCOMPARE(written.count(L("%lld°", 3)) > 0, hours > 0);
        QVERIFY(containsAll(written, hourLabels(reading, hours)));
        // The hour after the last one drawn must not appear. A tile that draws all six has no such
        // hour, and the guard keeps the index in range there.
        if (hours > 0 && hours < reading.hours.size())
            QVERIFY(!written.contains(reading.hours[hours].label));
        QVERIFY(containsAll(written, dayLabels(reading, days)));
        // The reading lists six days and a tile draws five at most, so this index is always valid.
        // It names the day after the last one drawn, or the first listed day when none are drawn.
        QCOMPARE(written.count(reading.days[days].label), 0);
        // Each day draws two capsules, the track and the bar lying on it, so five days make ten.
        QCOMPARE(frames(marks, WeatherMark::Kind::Capsule).size(), 2 * days);
        // Everything lies on the tile, and no text is cut short.
        for (const WeatherMark& mark : marks) {
            // Half a point of slack on each side lets a frame pass that ends on the tile's edge or
            // goes over it by a rounding error.
            QVERIFY2(QRectF(view->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(mark.frame), qPrintable(mark.content));
            if (mark.kind == WeatherMark::Kind::Text)
                QCOMPARE(mark.style.fittedText(mark.content, mark.frame.width(), *view), mark.content);
        }

        // Drawn, not only listed: the temperature's frame has bright ink and
        // the sun symbol is yellow.
        const QImage image = test::renderedOnBlack(*view);
        const WeatherMark* now = textMark(marks, L("%lld°", 7));
        QVERIFY(now);
        QVERIFY(test::brightArea(image.copy(now->frame.toAlignedRect()), 180).width() > 5);
        // The first symbol belongs to the current weather; those of the hours and days come after
        // it.
        const QRectF sun = frames(marks, WeatherMark::Kind::Symbol).first();
        const QImage sunPixels = image.copy(sun.toAlignedRect());
        int warm = 0;
        for (int y = 0; y < sunPixels.height(); ++y)
            for (int x = 0; x < sunPixels.width(); ++x) {
                const QColor pixel = sunPixels.pixelColor(x, y);
                // Strong red and green with little blue is yellow. White or grey ink fails on its
                // blue. The condition counts as 0 or 1, so the sum is the number of such pixels.
                warm += pixel.red() > 150 && pixel.green() > 100 && pixel.blue() < 90;
            }
        QVERIFY(warm > 5);
        QCOMPARE(symbols(marks).first(), QStringLiteral("sun.max.fill"));
    }

    // The large tile draws the small face: the same marks from the same
    // corners, only wider.
    void largeDrawsTheSmallFace() {
        WeatherRig rig;
        QVERIFY(rig.publish(forecast(-0.5, 8, kWeek)));
        // The widget lives only for this statement, so its marks are copied into a list that
        // stays.
        const QList<WeatherMark> small = rig.view(WidgetSize::Small)->marks();
        const QList<WeatherMark> large = rig.view(WidgetSize::Large)->marks();
        QCOMPARE(texts(large), texts(small));
        QCOMPARE(symbols(large), symbols(small));
        // -0.5 is rounded away from zero and reads -1°, not 0°.
        QCOMPARE(texts(small).mid(0, 2), (QStringList{QStringLiteral("Berlin"), L("%lld°", -1)}));
        for (qsizetype index = 0; index < small.size(); ++index) {
            QCOMPARE(large[index].frame.topLeft(), small[index].frame.topLeft());
            QVERIFY(large[index].frame.width() >= small[index].frame.width());
        }
    }

    // Without today's low there are no days and no high and low: no lines
    // for them at two cells stacked, two lines in the condition block.
    void aReadingWithoutHighAndLowLeavesTheirLinesOut() {
        WeatherRig rig;
        QVERIFY(rig.publish(forecast(7, 8, kWeek, false)));
        // The highs were in the answer, yet today's high is empty too: high and low are taken only
        // together.
        QVERIFY(!rig.store.reading()->high);
        QCOMPARE(texts(rig.view(WidgetSize::TallHalf)->marks()), QStringList{L("%lld°", 7)});
        QCOMPARE(texts(rig.view(WidgetSize::Small)->marks()),
                 (QStringList{QStringLiteral("Berlin"), L("%lld°", 7), L("Sonnig")}));
        const QList<WeatherMark> wide = rig.view(WidgetSize::WideLarge)->marks();
        // The dates and highs that were sent are not enough for a day, so there is neither a track
        // nor a bar.
        QVERIFY(frames(wide, WeatherMark::Kind::Capsule).isEmpty());
        QVERIFY(!texts(wide).contains(QStringLiteral("H: 9° T: 2°")));
    }

    // Fewer hours than cells share the row, each cell wider; none leave the
    // row empty.
    void fewerHoursShareTheRow_data() {
        QTest::addColumn<int>("hours");
        QTest::newRow("three") << 3;
        QTest::newRow("one") << 1;
        QTest::newRow("none") << 0;
    }
    void fewerHoursShareTheRow() {
        QFETCH(int, hours);
        WeatherRig rig;
        QVERIFY(rig.publish(forecast(7, hours, kWeek)));
        const std::unique_ptr<WeatherWidget> view = rig.view(WidgetSize::LargeMedium);
        const QList<WeatherMark> marks = view->marks();
        // The symbol of the condition block, then one per hour.
        const QList<QRectF> symbolFrames = frames(marks, WeatherMark::Kind::Symbol);
        QCOMPARE(symbolFrames.size(), 1 + hours);
        // The cells share the tile's width less 24 points: three hours get a third each and a
        // single one gets all of it. With no hours the loop has nothing to visit, so the division
        // by 0 is not reached. Each symbol's frame spans its whole cell.
        const qreal row = view->width() - 24;
        for (const QRectF& cell : symbolFrames.mid(1))
            QCOMPARE(cell.width(), row / hours);
    }

    // Days all alike still draw bars of 4 points; only five days are listed
    // even when the reading holds more.
    void daysAllAlikeStillDrawBars() {
        WeatherRig rig;
        // Seven equal pairs are today and six listed days. The tile draws five of those, hence the
        // ten capsules below.
        QVERIFY(rig.publish(forecast(7, 8, Days(7, {4, 4}))));
        QCOMPARE(rig.store.reading()->days.size(), 6);
        const std::unique_ptr<WeatherWidget> view = rig.view(WidgetSize::WideLarge);
        const QList<QRectF> capsules = frames(view->marks(), WeatherMark::Kind::Capsule);
        QCOMPARE(capsules.size(), 10);
        // Capsules come in pairs, the track at the even index and its bar at the odd one. With no
        // spread between the days each bar has the shortest width and starts where its track
        // starts.
        for (qsizetype index = 1; index < capsules.size(); index += 2) {
            QCOMPARE(capsules[index].width(), WeatherRange::kShortest);
            QCOMPARE(capsules[index].left(), capsules[index - 1].left());
        }
        const QImage image = test::renderedOnBlack(*view);
        // Samples the middle of the first day's bar, so the bar has to be painted there and not
        // just listed among the marks.
        QVERIFY(test::greyAt(image, int(capsules[1].center().x()), int(capsules[1].center().y())) > 150);
        const WeatherReading& reading = *rig.store.reading();
        const QString spoken = view->accessibleDescription();
        // The spoken text follows what is drawn: the day at index 4 is the last one shown, and the
        // one at index 5 is in the reading but left out.
        QVERIFY(spoken.contains(L("%@: %lld bis %lld Grad", reading.days[4].label, 4, 4)));
        QVERIFY(!spoken.contains(reading.days[5].label));
    }

    // Without weather: a faint cloud alone at one cell, with the placeholder
    // beside it on one row and below it at the other sizes; "Ort fehlt"
    // without a place, "Lädt …" with one.
    void withoutWeatherTheCloudAndThePlaceholder_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("icon") << WidgetSize::Icon << QString() << QStringList{};
        QTest::newRow("half small, no place") << WidgetSize::HalfSmall << QString() << QStringList{L("Ort fehlt")};
        QTest::newRow("half small, a place") << WidgetSize::HalfSmall << "Berlin" << QStringList{L("Lädt …")};
        // A place of nothing but spaces and tabs counts as no place, so the text asks for one
        // instead of claiming to load.
        QTest::newRow("tall half, blank place") << WidgetSize::TallHalf << " \t " << QStringList{L("Ort fehlt")};
        QTest::newRow("small, a place") << WidgetSize::Small << "Berlin" << QStringList{L("Lädt …")};
        QTest::newRow("wide large, a place") << WidgetSize::WideLarge << "Berlin" << QStringList{L("Lädt …")};
    }
    void withoutWeatherTheCloudAndThePlaceholder() {
        QFETCH(WidgetSize, size);
        QFETCH(QString, place);
        QFETCH(QStringList, shown);
        WeatherRig rig;
        rig.setPlace(place);
        // The view is not shown and no test step refreshes the store, so there is no reading even
        // in the rows that set a place.
        const std::unique_ptr<WeatherWidget> view = rig.view(size);
        const QList<WeatherMark> marks = view->marks();
        QCOMPARE(texts(marks), shown);
        QCOMPARE(symbols(marks), QStringList{QStringLiteral("cloud.sun")});
        const WeatherMark& cloud = marks.first();
        QCOMPARE(cloud.color, WeatherInk::faint());
        QVERIFY(QRectF(view->rect()).contains(cloud.frame));
        if (marks.size() > 1)
            QVERIFY(isFlat(size) ? marks[1].frame.left() > cloud.frame.right()
                                 : marks[1].frame.top() > cloud.frame.bottom());
        // The hover help points to the settings in both cases, also when a place is set and its
        // weather has yet to come.
        QCOMPARE(view->toolTip(), L("Ort in den Einstellungen wählen"));
        // The placeholder follows the place as it is typed.
        if (size == WidgetSize::HalfSmall) {
            // Turns the row's case around: without a place Rome is entered as Rom, with Berlin the
            // place is cleared. The existing view must change its text without being made again.
            rig.setPlace(place.isEmpty() ? QStringLiteral("Rom") : QString());
            QCOMPARE(texts(view->marks()), QStringList{place.isEmpty() ? L("Lädt …") : L("Ort fehlt")});
        }
    }

    // A click, or Return with the keyboard, opens the settings only while
    // there is no weather; the hover help names place, temperature and,
    // beyond one row, the condition.
    void aClickOpensTheSettingsOnlyWithoutWeather() {
        WeatherRig rig;
        const std::unique_ptr<WeatherWidget> row = rig.view(WidgetSize::HalfSmall);
        const std::unique_ptr<WeatherWidget> square = rig.view(WidgetSize::Small);
        row->show();
        square->show();
        // Mouse and keyboard are tried on different sizes, and each adds one to the same counter.
        QTest::mouseClick(row.get(), Qt::LeftButton);
        QCOMPARE(rig.settingsOpened, 1);
        QTest::keyClick(square.get(), Qt::Key_Return);
        QCOMPARE(rig.settingsOpened, 2);
        QCOMPARE(row->accessibleName(), L("Ort in den Einstellungen wählen"));

        // Both views stay open while the reading arrives, so they have to turn from placeholder to
        // weather by themselves. The two clicks and the Space that follow must leave the counter
        // at 2.
        QVERIFY(rig.publish(forecast(7.4, 8, kWeek)));
        QTest::mouseClick(row.get(), Qt::LeftButton);
        QTest::mouseClick(square.get(), Qt::LeftButton);
        QTest::keyClick(square.get(), Qt::Key_Space);
        QCOMPARE(rig.settingsOpened, 2);
        QCOMPARE(row->toolTip(), QStringLiteral("Berlin · 7°"));
        QCOMPARE(square->toolTip(), QStringLiteral("Berlin · 7° · ") + L("Sonnig"));
        QCOMPARE(square->accessibleName(), square->toolTip());
        // A press that leaves the tile before its release is no click.
        rig.setPlace(QString());
        // Refreshing without a place takes the reading away, which makes a click open the settings
        // again. The counter can then stay at 2 only because the release at x = -5 lies outside
        // the tile.
        rig.store.refreshIfNeeded();
        QVERIFY(!rig.store.reading());
        QTest::mousePress(square.get(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(square.get(), Qt::LeftButton, {}, QPoint(-5, 10));
        QCOMPARE(rig.settingsOpened, 2);
    }

    // With keyboard access to all controls Tab reaches the tile, which then
    // shows an outline and takes Space like a click.
    void withFullKeyboardAccessTheTileTakesFocus() {
        QStyleHints* hints = QGuiApplication::styleHints();
        const Qt::TabFocusBehavior before = hints->tabFocusBehavior();
        // The setting belongs to the whole application and would leak into other tests. The guard
        // puts it back on every way out, also when a failed check returns early.
        const auto restore = qScopeGuard([hints, before] { hints->setTabFocusBehavior(before); });
        hints->setTabFocusBehavior(Qt::TabFocusAllControls);
        WeatherRig rig;
        // The window owns the view and is declared after the rig, so both are gone before the
        // store and settings that the view was built from.
        QWidget window;
        auto* view = new WeatherWidget(WidgetSize::Small, rig.context(), &window);
        view->resize(view->sizeHint());
        QCOMPARE(view->focusPolicy(), Qt::TabFocus);
        // Samples the middle of the topmost row of pixels, where the outline runs, before the tile
        // has focus. The same pixel must later be more than 30 levels brighter.
        const int plain = test::greyAt(test::renderedOnBlack(*view), view->width() / 2, 0);
        window.show();
        window.activateWindow();
        // A widget has keyboard focus only in an active window, so the wait must come before focus
        // is set and checked.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        QVERIFY(test::greyAt(test::renderedOnBlack(*view), view->width() / 2, 0) > plain + 30);
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(rig.settingsOpened, 1);
    }

    // The widget asks the store each time its page comes on show and never
    // while it is hidden; the store fetches only when a fetch is due.
    void itAsksWhenItsPageComesOnShow() {
        WeatherRig rig;
        rig.server.respond(kSearch, hit(QStringLiteral("Berlin")));
        rig.server.respond(kForecast, answer(forecast(7.4, 8, kWeek)));
        rig.setPlace(QStringLiteral("Berlin"));
        QWidget page;
        // The page is shown as a Qt widget further down but marked as not on show, so plain
        // visibility must not be enough to make the widget ask.
        PageActivity::set(page, false);
        auto* view = new WeatherWidget(WidgetSize::Small, rig.context(), &page);
        view->resize(view->sizeHint());
        page.show();
        // Events are handled and the store is waited for before the requests are counted, so that
        // one sent by mistake has a chance to be seen.
        QCoreApplication::processEvents();
        QVERIFY(test::waitUntilAnswered(rig.store));
        QCOMPARE(rig.server.requests().size(), 0);
        QCOMPARE(texts(view->marks()), QStringList{L("Lädt …")});

        QSignalSpy published(&rig.store, &WeatherStore::readingChanged);
        PageActivity::set(page, true);
        QVERIFY(published.wait(5000));
        QVERIFY(texts(view->marks()).contains(L("%lld°", 7)));
        // One search and one forecast make up the first fetch.
        QCOMPARE(rig.server.requests().size(), 2);

        PageActivity::set(page, false);
        PageActivity::set(page, true);  // not due yet
        QVERIFY(test::waitUntilAnswered(rig.store));
        QCOMPARE(rig.server.requests().size(), 2);
        PageActivity::set(page, false);
        // One second past the interval a new fetch is due, but the page is hidden, so the count
        // has to stay at 2 until the page returns.
        rig.clock.advance(WeatherStore::refetchAfterSeconds + 1);
        QCoreApplication::processEvents();
        QVERIFY(test::waitUntilAnswered(rig.store));
        QCOMPARE(rig.server.requests().size(), 2);
        PageActivity::set(page, true);
        // The second fetch goes through search and forecast again, which makes 4 requests in all.
        QVERIFY(rig.server.waitForRequests(4));
        QVERIFY(test::waitUntilAnswered(rig.store));
    }

    // Whatever the services answer, the widget shows a sensible state: the
    // weather, or the placeholder while there is none.
    void everyAnswerLeavesASensibleFace_data() {
        QTest::addColumn<Server::Response>("search");
        QTest::addColumn<Server::Response>("forecast");
        QTest::addColumn<QString>("shown");
        const Server::Response berlin = hit(QStringLiteral("Berlin"));
        // 21.5 degrees are rounded up to 22°.
        QTest::newRow("the weather") << berlin << answer(forecast(21.5, 8, kWeek)) << L("%lld°", 22);
        QTest::newRow("an unknown place") << answer(R"({"results":[]})") << answer(forecast(7, 8, kWeek))
                                          << L("Lädt …");
        // The status is 200, so the answer can only be turned down by its content, which is not
        // JSON.
        QTest::newRow("HTML") << berlin << Server::text(200, "<html><body>Bad gateway</body></html>", "text/html")
                              << L("Lädt …");
        // After 120 bytes the JSON breaks off before its closing braces and no longer parses.
        QTest::newRow("truncated") << berlin << answer(forecast(7, 8, kWeek).left(120)) << L("Lädt …");
        Server::Response huge = answer({});
        // The body is 4096 bytes longer than the most the store accepts for one answer.
        huge.generatedBodySize = WeatherStore::serviceLimits.maxBytes + 4096;
        QTest::newRow("enormous") << berlin << huge << L("Lädt …");
        Server::Response dropped = answer(forecast(7, 8, kWeek));
        // The connection closes after 40 bytes of the body, so an answer begins but does not end.
        // The last row differs in that no answer is sent at all.
        dropped.closeAfterBodyBytes = 40;
        QTest::newRow("connection dropped") << berlin << dropped << L("Lädt …");
        Server::Response unanswered;
        unanswered.closeWithoutAnswer = true;
        QTest::newRow("no network") << berlin << unanswered << L("Lädt …");
    }
    void everyAnswerLeavesASensibleFace() {
        QFETCH(Server::Response, search);
        QFETCH(Server::Response, forecast);
        QFETCH(QString, shown);
        WeatherRig rig;
        rig.server.respond(kSearch, search);
        rig.server.respond(kForecast, forecast);
        rig.setPlace(QStringLiteral("Berlin"));
        const std::unique_ptr<WeatherWidget> view = rig.view(WidgetSize::HalfSmall);
        // Nothing here calls the store. Showing the view is what makes it ask, and with no page
        // around it the view counts as on show.
        view->show();
        // Waits for one request only, because a search without a usable match does not lead to a
        // forecast request.
        QVERIFY(rig.server.waitForRequests(1));
        QVERIFY(test::waitUntilAnswered(rig.store));
        // Checks for the text among others, since a tile with weather also writes the place.
        QVERIFY2(texts(view->marks()).contains(shown), qPrintable(texts(view->marks()).join(u'|')));
    }

    // A slow answer for a place the user has since replaced does not come
    // back over the newer place's weather.
    void aLateAnswerForAnEarlierPlaceIsDropped() {
        WeatherRig rig;
        // Answers to the same path are given in the order they are registered: Berlin's search and
        // slow forecast go first, Hamburg's follow.
        rig.server.respond(kSearch, hit(QStringLiteral("Berlin")));
        rig.server.respond(kSearch, hit(QStringLiteral("Hamburg")));
        // 30° and 3° are far apart, so the text drawn at the end tells whose forecast won.
        Server::Response slow = answer(forecast(30, 8, kWeek));
        slow.delayMs = 400;
        rig.server.respond(kForecast, slow);
        rig.server.respond(kForecast, answer(forecast(3, 8, kWeek)));
        QWidget page;
        auto* view = new WeatherWidget(WidgetSize::HalfSmall, rig.context(), &page);
        view->resize(view->sizeHint());
        rig.setPlace(QStringLiteral("Berlin"));
        page.show();
        // The second request is Berlin's forecast, held back for 400 ms, so the place changes
        // while its answer is still on the way.
        QVERIFY(rig.server.waitForRequests(2));
        rig.setPlace(QStringLiteral("Hamburg"));
        // Setting the place alone is not relied on to fetch: hiding the page and bringing it back
        // on show makes the widget ask for Hamburg.
        PageActivity::set(page, false);
        PageActivity::set(page, true);
        QVERIFY(rig.server.waitForRequests(4));
        QVERIFY(test::waitUntilAnswered(rig.store));
        // Compares the whole list, so neither Berlin's name nor its 30° may be left on the tile.
        QCOMPARE(texts(view->marks()), (QStringList{L("%lld°", 3), QStringLiteral("Hamburg")}));
    }
};

// As the class above uses Q_OBJECT in a source file, the .moc include must stay below it.
KELTO_TEST(WeatherWidgetTest)
#include "WeatherWidgetTest.moc"
