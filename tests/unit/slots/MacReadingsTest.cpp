/*
 * Checks the functions that turn measurements, times and dates into short texts, symbol names and
 * fractions. Inputs are passed in as plain values, so the results do not hang on the machine's own
 * volume, disk or clock. Texts are expected in German unless a test installs the English
 * catalogue, which cleanup takes out again. Fractions of the day and year depend on the local time
 * zone, so their test sets TZ for the whole process and restores it at the end.
 */
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "model/slots/MacReadings.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>

using namespace kelto;
using namespace kelto::MacReadings;

using MaybeDouble = std::optional<double>;

class MacReadingsTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

    // German needs no catalogue, so removing the installed one is enough to get it back.
    void german() { m_language.remove(); }
    // Checks the language that install returns, so a catalogue that did not load shows up here and
    // not only as a wrong text later.
    void english() { QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en")); }

private Q_SLOTS:
    // Rows that expect German never ask for it themselves; they rely on this having run after the
    // row before.
    void cleanup() { german(); }

    // Units are decimal, with 1000 bytes to the K. Because K values are cut, 999,999 gives 999 K
    // and never 1000 K; from 1,000,000 on the text changes to M with one decimal.
    void rateTexts_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0.0 << "0 K";
        QTest::newRow("just under a kilobyte") << 999.0 << "0 K";
        QTest::newRow("a kilobyte") << 1000.0 << "1 K";
        QTest::newRow("cut, not rounded") << 512'999.0 << "512 K";
        QTest::newRow("just under a megabyte") << 999'999.0 << "999 K";
        QTest::newRow("a megabyte") << 1'000'000.0 << "1.0 M";
        QTest::newRow("one decimal") << 12'340'000.0 << "12.3 M";
    }
    void rateTexts() {
        QFETCH(double, rate);
        QFETCH(QString, text);
        QCOMPARE(rateText(rate), text);
    }

    // The counter rule: only a count that grew over time that passed gives
    // a rate, so a wrapped counter or a vanished interface costs one reading.
    void ratesBetweenCounts_data() {
        QTest::addColumn<std::optional<ByteCount>>("previous");
        QTest::addColumn<ByteCount>("now");
        QTest::addColumn<MaybeDouble>("rate");
        const ByteCount before{.bytes = 10'000, .uptime = 100};
        QTest::newRow("first measurement") << std::optional<ByteCount>() << before << MaybeDouble();
        // (30,000 - 10,000) bytes over (102 - 100) of uptime give 10,000.
        QTest::newRow("grew") << std::optional(before) << ByteCount{30'000, 102} << MaybeDouble(10'000);
        // An equal count is a real rate of 0, unlike a count that fell, which gives no rate.
        QTest::newRow("unchanged") << std::optional(before) << ByteCount{10'000, 101} << MaybeDouble(0);
        QTest::newRow("went back") << std::optional(before) << ByteCount{5'000, 101} << MaybeDouble();
        QTest::newRow("no time passed") << std::optional(before) << ByteCount{20'000, 100} << MaybeDouble();
        // The counts differ by 0x1000, which is 4096, over an uptime of 1. Both are larger than a
        // signed 64-bit number can hold.
        QTest::newRow("64-bit counts") << std::optional(ByteCount{0xFFFF'FFFF'0000'0000ull, 10})
                                       << ByteCount{0xFFFF'FFFF'0000'1000ull, 11} << MaybeDouble(4096);
    }
    void ratesBetweenCounts() {
        QFETCH(std::optional<ByteCount>, previous);
        QFETCH(ByteCount, now);
        QFETCH(MaybeDouble, rate);
        QCOMPARE(rateBetween(previous, now), rate);
    }

    // Smaller units are cut, not rounded: 59 seconds past the seventh minute still show 7 min.
    // From a day on the minutes drop out, so 26 hours become 1 T 2 h. The compact form keeps only
    // the largest unit.
    void uptimeTexts_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("compact");
        const double hour = 3600;
        QTest::newRow("de: hours and minutes") << false << 3 * hour + 7 * 60 + 59 << "3 h 7 min" << "3 h";
        QTest::newRow("en: hours and minutes") << true << 3 * hour + 7 * 60 << "3 h 7 min" << "3 h";
        QTest::newRow("just started") << false << 0.0 << "0 h 0 min" << "0 h";
        QTest::newRow("a day and more") << false << 26 * hour << "1 T 2 h" << "1 T";
        QTest::newRow("en keeps the day form") << true << 26 * hour << "1 T 2 h" << "1 T";
    }
    void uptimeTexts() {
        QFETCH(bool, inEnglish);
        QFETCH(double, seconds);
        QFETCH(QString, full);
        QFETCH(QString, compact);
        if (inEnglish)
            english();
        QCOMPARE(uptimeText(seconds, false), full);
        QCOMPARE(uptimeText(seconds, true), compact);
    }

    // The symbols fit rounding to the nearest eighth of a cycle, with the eighth step wrapping to
    // new moon: 0.95 × 8 = 7.6 rounds to 8, and 0.62 × 8 = 4.96 to 5, the waning gibbous. Names
    // are coarser, as both quarters share one word.
    void moonPhases_data() {
        QTest::addColumn<double>("phase");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::newRow("new") << 0.0 << "moonphase.new.moon" << "Neumond";
        QTest::newRow("waxing crescent") << 0.1 << "moonphase.waxing.crescent" << "zunehmend";
        QTest::newRow("first quarter") << 0.25 << "moonphase.first.quarter" << "Halbmond";
        QTest::newRow("full") << 0.5 << "moonphase.full.moon" << "Vollmond";
        QTest::newRow("waning gibbous") << 0.62 << "moonphase.waning.gibbous" << "abnehmend";
        QTest::newRow("last quarter") << 0.75 << "moonphase.last.quarter" << "Halbmond";
        QTest::newRow("rounds up to the next new moon") << 0.95 << "moonphase.new.moon" << "Neumond";
    }
    void moonPhases() {
        QFETCH(double, phase);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QCOMPARE(moonSymbol(phase), symbol);
        QCOMPARE(moonName(phase), name);
    }

    // The reference instant has phase 0 and a cycle lasts 2,551,442 seconds, about 29.53 days, so
    // half of that later the phase is 0.5.
    void moonPhaseFollowsTheSynodicMonth() {
        const QDateTime reference = QDateTime::fromSecsSinceEpoch(947182440, Qt::UTC);
        QCOMPARE(moonPhase(reference), 0.0);
        QVERIFY(qAbs(moonPhase(reference.addSecs(2551442 / 2)) - 0.5) < 1e-6);
        // Before the reference the phase still lies between 0 and 1.
        const double before = moonPhase(reference.addSecs(-2551442 / 4));
        // A quarter cycle is 637,860.5 seconds, which integer division cuts by half a second. That
        // is about 2e-7 of a cycle, within the tolerance of 1e-6.
        QVERIFY(qAbs(before - 0.75) < 1e-6);
        english();
        QCOMPARE(moonName(0.75), QStringLiteral("Half moon"));
        QCOMPARE(moonName(0.1), QStringLiteral("Waxing"));
        QCOMPARE(moonName(0.62), QStringLiteral("Waning"));
    }

    // value is both the result of volumeValue and the input of the other two functions. Muted
    // becomes -1 whatever the level, while an unreadable level becomes 0, so the two share a
    // symbol but differ in text. The wave symbols fit steps at thirds: 0.2 has one wave, 0.34 two
    // and 0.67 three.
    void volumeForms_data() {
        QTest::addColumn<std::optional<AudioLevel>>("level");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        QTest::newRow("muted") << std::optional(AudioLevel{0.8, true}) << -1.0 << "speaker.slash" << "aus";
        QTest::newRow("unreadable") << std::optional<AudioLevel>() << 0.0 << "speaker.slash" << "0";
        QTest::newRow("silent") << std::optional(AudioLevel{0, false}) << 0.0 << "speaker.slash" << "0";
        QTest::newRow("low") << std::optional(AudioLevel{0.2, false}) << 0.2 << "speaker.wave.1" << "20";
        QTest::newRow("a third") << std::optional(AudioLevel{0.34, false}) << 0.34 << "speaker.wave.2" << "34";
        QTest::newRow("half") << std::optional(AudioLevel{0.5, false}) << 0.5 << "speaker.wave.2" << "50";
        QTest::newRow("loud") << std::optional(AudioLevel{0.67, false}) << 0.67 << "speaker.wave.3" << "67";
        // 0.125 is exact in binary, so 12.5 is a true half and has to become 13.
        QTest::newRow("rounds half away") << std::optional(AudioLevel{0.125, false}) << 0.125 << "speaker.wave.1"
                                          << "13";
    }
    void volumeForms() {
        QFETCH(std::optional<AudioLevel>, level);
        QFETCH(double, value);
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        QCOMPARE(volumeValue(level), value);
        QCOMPARE(volumeSymbol(value), symbol);
        QCOMPARE(volumeText(value), text);
    }

    // No value yet is a state apart from muted and silent: the symbol is the same, but the text
    // must not claim 0.
    void volumeBeforeTheFirstReading() {
        QCOMPARE(volumeSymbol(std::nullopt), QStringLiteral("speaker.slash"));
        QCOMPARE(volumeText(std::nullopt), QStringLiteral("…"));
        english();
        QCOMPARE(volumeText(-1.0), QStringLiteral("off"));
    }

    // Sizes count 1024³ bytes to the GB, unlike the decimal units of rateText.
    void diskAndMemory() {
        const double gibibyte = 1024.0 * 1024 * 1024;
        // Rounded for the text, while the warning compares the exact bytes.
        QCOMPARE(diskText(9.5 * gibibyte), QStringLiteral("10 GB"));
        QVERIFY(diskLow(9.5 * gibibyte));
        // Exactly 10 × 1024³ bytes no longer count as low.
        QVERIFY(!diskLow(10 * gibibyte));
        QCOMPARE(diskText(0), QStringLiteral("0 GB"));
        QCOMPARE(memoryText(0.904), QStringLiteral("90 %"));
        // The limit itself is not high; only a share above 0.9 is.
        QVERIFY(!memoryHigh(0.9));
        QVERIFY(memoryHigh(0.9001));
        english();
        // English puts no space before the percent sign, German does.
        QCOMPARE(memoryText(0.455), QStringLiteral("46%"));
    }

    void weekNumbers_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << false << QDate(2026, 3, 18) << "KW 12";
        QTest::newRow("en") << true << QDate(2026, 3, 18) << "W12";
        // 1 January 2027 is a Friday: still in week 53 of 2026.
        QTest::newRow("new year in last year's week") << false << QDate(2027, 1, 1) << "KW 53";
        // ISO weeks start on Monday and belong to the year that holds their Thursday. This
        // Monday's Thursday is 2 January 2025, so its week is the first of 2025.
        QTest::newRow("late December in next year's week") << false << QDate(2024, 12, 30) << "KW 1";
    }
    void weekNumbers() {
        QFETCH(bool, inEnglish);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        if (inEnglish)
            english();
        QCOMPARE(weekText(date), text);
    }

    void fractionsOfDayAndYear() {
        const QByteArray previous = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library take up the changed TZ. The call at the end does the same for the
        // restored value, so later tests run in their former zone.
        tzset();
        const QDateTime noon(QDate(2026, 6, 10), QTime(12, 0));
        QCOMPARE(fraction(Period::Day, noon), 0.5);
        QCOMPARE(percentText(fraction(Period::Day, noon)), QStringLiteral("50"));
        // The day the clocks go forward has 23 hours: noon is 11 of them in.
        const QDateTime springNoon(QDate(2026, 3, 29), QTime(12, 0));
        QCOMPARE(fraction(Period::Day, springNoon), 11.0 / 23.0);
        QCOMPARE(fraction(Period::Year, QDateTime(QDate(2026, 1, 1), QTime(0, 0))), 0.0);
        // Noon on 2 July is 182.5 of 365 days in, less the hour lost in spring, so the result lies
        // just under 0.5 and is checked as a range.
        const double midYear = fraction(Period::Year, QDateTime(QDate(2026, 7, 2), QTime(12, 0)));
        QVERIFY(midYear > 0.49 && midYear < 0.51);
        // A null array means TZ was not set, while an empty one means it was set to nothing; each
        // state is put back as it was.
        if (previous.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous);
        tzset();
    }
};

KELTO_TEST(MacReadingsTest)

#include "MacReadingsTest.moc"
