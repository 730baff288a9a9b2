/*
 * Checks the battery history: which samples it takes, how it prunes them, what it derives for a
 * day, and how it reads and writes its document. Tests of derived values fill the sample list
 * directly through a helper and so bypass the checks of `record`, while the recording tests go
 * through it. Times are built in Berlin local time, and the queries receive the reference time and
 * zone as arguments, so results do not depend on the machine's clock or zone. An empty optional
 * means that nothing could be measured, which differs from a measured zero.
 */
#include "model/batteries/BatteryHistory.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// Passed both to the dates and to the queries; a day or hour boundary would shift if the two
// differed.
const QTimeZone historyBerlin("Europe/Berlin");

// A time in Berlin on the given day (2026-03-29 is the spring change).
QDateTime historyAt(int day, int hour, int minute = 0, int second = 0, int month = 3) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second), historyBerlin);
}

// Here `charging` comes before `externalPower`, but the sample's fields have them the other way
// round. Both are bool, so a mix-up would compile without an error.
BatteryHistory::Sample historySample(const QDateTime& date, int percent, const QString& session = "a", bool charging = false,
                              bool externalPower = false) {
    return {date, percent, externalPower, charging, session};
}

// Sets the list as it is, with no check, sorting or pruning, so a test can start from samples that
// `record` would refuse.
BatteryHistory historyHistoryOf(const QList<BatteryHistory::Sample>& samples) {
    BatteryHistory history;
    history.samples = samples;
    return history;
}

}  // namespace

class BatteryHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordRefusesInvalidOutOfOrderAndRepeatedSamples_data() {
        QTest::addColumn<BatteryHistory::Sample>("next");
        QTest::addColumn<bool>("added");

        // Each row follows a first sample of 80 % in session "a", taken at this time.
        const QDateTime last = historyAt(10, 12);
        QTest::newRow("percent 101") << historySample(last.addSecs(600), 101) << false;
        QTest::newRow("percent -1") << historySample(last.addSecs(600), -1) << false;
        QTest::newRow("time not finite") << historySample(QDateTime(), 50) << false;
        // Time must strictly increase: a new session and level do not help a sample with the same
        // timestamp.
        QTest::newRow("same time, other values") << historySample(last, 10, "b") << false;
        QTest::newRow("earlier") << historySample(last.addSecs(-1), 10) << false;
        // An unchanged sample is refused until 60 s have passed. A change of session, charging or
        // level lifts that wait, as the rows after the next show.
        QTest::newRow("repeat after 59 s") << historySample(last.addSecs(59), 80) << false;
        QTest::newRow("repeat after 60 s") << historySample(last.addSecs(60), 80) << true;
        QTest::newRow("other session after 10 s") << historySample(last.addSecs(10), 80, "b") << true;
        QTest::newRow("now charging after 1 s") << historySample(last.addSecs(1), 80, "a", true) << true;
        QTest::newRow("new level after 1 s") << historySample(last.addSecs(1), 79) << true;
    }

    void recordRefusesInvalidOutOfOrderAndRepeatedSamples() {
        QFETCH(BatteryHistory::Sample, next);
        QFETCH(bool, added);

        BatteryHistory history;
        QVERIFY(history.record(historySample(historyAt(10, 12), 80)));
        QCOMPARE(history.record(next), added);
        // A refusal must also leave the list untouched, not just return false.
        QCOMPARE(history.samples.size(), added ? 2 : 1);
    }

    void pruneKeepsSevenDaysSortedAndTheNewest12000() {
        const QDateTime t = historyAt(20, 12);
        // Each sample tests one rule: 1 lies a second in the future, 4 is a second past seven days
        // (604,800 s), and 101 is no valid percentage. Samples 2 and 3 remain and must come out
        // oldest first.
        BatteryHistory history = historyHistoryOf({historySample(t.addSecs(1), 1), historySample(t, 2), historySample(t.addSecs(-604'800), 3),
                                            historySample(t.addSecs(-604'801), 4), historySample(t.addSecs(-10), 101)});
        history.prune(t);
        QCOMPARE(history.samples, (QList{historySample(t.addSecs(-604'800), 3), historySample(t, 2)}));

        // With 12000 samples 30 s apart the list spans 360,000 s, well within seven days, so only
        // the limit on the count can push one out.
        BatteryHistory full;
        for (int index = 0; index < BatteryHistory::maxSamples; ++index)
            full.samples.append(historySample(t.addSecs(index * 30), index % 100));
        // Copied before `record` runs, because dropping the oldest sample moves this one to the
        // front.
        const BatteryHistory::Sample second = full.samples[1];
        QVERIFY(full.record(historySample(t.addSecs(BatteryHistory::maxSamples * 30), 42)));
        QCOMPARE(full.samples.size(), BatteryHistory::maxSamples);
        QCOMPARE(full.samples.first(), second);
    }

    void todayHoursAndConsumptionFollowTheLocalDay() {
        const BatteryHistory history = historyHistoryOf({
            historySample(historyAt(9, 23, 59, 59), 99),
            historySample(historyAt(10, 0), 90),  // midnight belongs to the new day
            historySample(historyAt(10, 9, 5), 80),
            historySample(historyAt(10, 9, 20), 79, "a", true),
            historySample(historyAt(10, 9, 50), 77),
            historySample(historyAt(10, 10, 0), 76),
            historySample(historyAt(10, 15), 40),  // after the reference time
        });
        const QDateTime now = historyAt(10, 14);
        // The five run from midnight to 10:00; 23:59:59 belongs to the day before, and 15:00 lies
        // after `now`.
        QCOMPARE(history.today(now, historyBerlin).size(), 5);
        const QList<BatteryHistory::Hour> hours = history.hours(now, historyBerlin);
        QCOMPARE(hours.size(), 3);  // 0, 9 and 10 o'clock; nothing in between
        QCOMPARE(hours[1].start, historyAt(10, 9));
        QCOMPARE(hours[1].end, historyAt(10, 10));
        // The plain mean of the samples in the hour, not weighted by time: 236 / 3, about 78.67.
        QCOMPARE(hours[1].percent, (80 + 79 + 77) / 3.0);
        // One charging sample of the three is enough to mark the hour.
        QVERIFY(hours[1].charging);
        QVERIFY(!hours[2].charging);
        // 9:50 to 10:00 counts; the pairs around the charging sample do not,
        // and midnight to 9:05 is too far apart.
        QCOMPARE(history.consumption(now, historyBerlin), std::optional<int>(1));
    }

    void hoursOfTheSpringChangeAreReal() {
        // 02:00 does not exist that night: 01:30 and 03:30 are one hour apart.
        const BatteryHistory history = historyHistoryOf({historySample(historyAt(29, 1, 30), 50), historySample(historyAt(29, 3, 30), 49)});
        const QList<BatteryHistory::Hour> hours = history.hours(historyAt(29, 12), historyBerlin);
        QCOMPARE(hours.size(), 2);
        // The starts read 01:00 and 03:00 on the wall clock but are 3600 s apart, so hours must be
        // stepped in real time.
        QCOMPARE(hours[0].start.secsTo(hours[1].start), 3600);
        QCOMPARE(hours[1].start, historyAt(29, 3));
    }

    void consumptionCountsOnlyDropsOnBattery_data() {
        QTest::addColumn<BatteryHistory::Sample>("second");
        QTest::addColumn<bool>("firstOnPower");
        QTest::addColumn<std::optional<int>>("expected");

        // The first sample is 90 % at this time, so 85 % in the second means a drop of 5.
        const QDateTime first = historyAt(10, 9);
        QTest::newRow("ten minutes, drop") << historySample(first.addSecs(600), 85) << false << std::optional<int>(5);
        // A gap of 20 minutes still counts; at 21 the pair is ignored.
        QTest::newRow("twenty minutes") << historySample(first.addSecs(1200), 85) << false << std::optional<int>(5);
        QTest::newRow("21 minutes") << historySample(first.addSecs(1260), 85) << false << std::optional<int>();
        QTest::newRow("other session") << historySample(first.addSecs(600), 85, "b") << false << std::optional<int>();
        QTest::newRow("second charging") << historySample(first.addSecs(600), 85, "a", true) << false
                                         << std::optional<int>();
        QTest::newRow("first on power") << historySample(first.addSecs(600), 85) << true << std::optional<int>();
        // A rise is a usable pair without a drop, so the result is 0 and not empty.
        QTest::newRow("rise") << historySample(first.addSecs(600), 95) << false << std::optional<int>(0);
    }

    void consumptionCountsOnlyDropsOnBattery() {
        QFETCH(BatteryHistory::Sample, second);
        QFETCH(bool, firstOnPower);
        QFETCH(std::optional<int>, expected);

        const BatteryHistory history = historyHistoryOf({historySample(historyAt(10, 9), 90, "a", false, firstOnPower), second});
        QCOMPARE(history.consumption(historyAt(10, 12), historyBerlin), expected);
        // A single sample forms no pair, whatever its values.
        QCOMPARE(historyHistoryOf({second}).consumption(historyAt(10, 12), historyBerlin), std::optional<int>());
    }

    void documentRoundTripsAndRefusesAnyWrongValue_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("readable");

        QTest::newRow("empty list") << QByteArray(R"({"samples":[]})") << true;
        // Unknown keys are tolerated at both levels, and a date may carry a fraction of a second.
        QTest::newRow("extra keys") << QByteArray(R"({"v":1,"samples":[{"date":1.5,"percent":5,"externalPower":true,
            "charging":false,"session":"s","x":0}]})") << true;
        // One wrong value makes the whole document unreadable; the sample is not just skipped.
        QTest::newRow("percent as text") << QByteArray(R"({"samples":[{"date":1,"percent":"5","externalPower":true,
            "charging":false,"session":"s"}]})") << false;
        QTest::newRow("session missing") << QByteArray(R"({"samples":[{"date":1,"percent":5,"externalPower":true,
            "charging":false}]})") << false;
        QTest::newRow("no samples") << QByteArray(R"({"sample":[]})") << false;
        QTest::newRow("a list") << QByteArray("[]") << false;
    }

    void documentRoundTripsAndRefusesAnyWrongValue() {
        QFETCH(QByteArray, document);
        QFETCH(bool, readable);

        QCOMPARE(BatteryHistory::decode(document).has_value(), readable);
        // The round trip does not depend on the row. The 250 ms would be lost if dates were stored
        // as whole seconds, and the two samples differ in both flags, so each is written as true
        // and as false.
        const BatteryHistory history =
            historyHistoryOf({historySample(historyAt(10, 9, 0).addMSecs(250), 90, "x", true, true), historySample(historyAt(10, 9, 5), 0)});
        QCOMPARE(BatteryHistory::decode(history.encode()), history);
    }
};

KELTO_TEST(BatteryHistoryTest)
#include "BatteryHistoryTest.moc"
