/*
 * Checks the minute ladder behind a timer ruler: which values it holds, how minutes map to
 * fractional ruler positions and back, how stepping moves along it, and which ticks get labels.
 * Most tests read one shared ladder of 90 values from 1 to 720, where a position is an index into
 * that list and may fall between two ticks. The data-driven tests pair a _data slot, which
 * declares columns and rows, with a slot of the same name that QTest runs once per row.
 */
#include "model/timer/MinuteScale.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace kelto;

namespace {

// Built once at static initialisation and only read afterwards, so the tests can run in any order.
const QList<int> standard = MinuteScale::values(1, 720);

}  // namespace

class MinuteScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLadderRunsFromOneMinuteToTwelveHours() {
        // Steps are 1 minute up to 60 (indices 0 to 59), 15 up to 300 (index 59 + 240 / 15 = 75)
        // and 30 up to 720 (index 75 + 420 / 30 = 89), hence 90 values.
        QCOMPARE(standard.size(), 90);
        QCOMPARE(standard.first(), 1);
        QCOMPARE(standard[59], 60);
        QCOMPARE(standard[60], 75);
        QCOMPARE(standard[75], 300);
        QCOMPARE(standard[76], 330);
        QCOMPARE(standard.last(), 720);
        QVERIFY(std::is_sorted(standard.begin(), standard.end()));
        // A range is cut from the ladder; none reaches past it.
        QCOMPARE(MinuteScale::values(50, 100), QList<int>({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 75, 90}));
        QCOMPARE(MinuteScale::values(-10, 5000).size(), 90);
        // No tick lies between 60 and 75, so a range inside that gap gives an empty list, not the
        // nearest tick.
        QVERIFY(MinuteScale::values(61, 74).isEmpty());
    }

    void positionAndValueMapBothWays_data() {
        // QFETCH needs the exact column type, so each row casts its minutes to qint64.
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("value");
        QTest::newRow("below the first") << qint64(0) << 0.0 << 1;
        QTest::newRow("first") << qint64(1) << 0.0 << 1;
        QTest::newRow("a minute") << qint64(25) << 24.0 << 25;
        // 62 lies 2 of the 15 minutes from 60 (index 59) to 75, giving 59 + 2/15, which rounds
        // back to index 59.
        QTest::newRow("between hour steps") << qint64(62) << 59 + 2.0 / 15 << 60;
        // 315 is midway between 300 (index 75) and 330 (index 76); 75.5 rounds up, so the way back
        // gives 330.
        QTest::newRow("halfway goes up") << qint64(315) << 75.5 << 330;
        QTest::newRow("last") << qint64(720) << 89.0 << 720;
        QTest::newRow("beyond the last") << qint64(900) << 89.0 << 720;
    }
    void positionAndValueMapBothWays() {
        QFETCH(qint64, minutes);
        QFETCH(double, position);
        QFETCH(int, value);
        QCOMPARE(MinuteScale::position(minutes, standard), position);
        // The round trip returns the nearest tick, so it restores the input only when the minutes
        // are themselves on the ladder.
        QCOMPARE(MinuteScale::value(MinuteScale::position(minutes, standard), standard), value);
    }

    void valueRoundsAndPinsPositions_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("value");
        // 2.5 rounds to index 3, which holds 4, while 2.49 rounds to index 2, which holds 3.
        QTest::newRow("half rounds away from zero") << 2.5 << 4;
        QTest::newRow("just under half") << 2.49 << 3;
        QTest::newRow("negative") << -4.0 << 1;
        QTest::newRow("past the end") << 1000.0 << 720;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1;
        // Infinity gives the first value, as NaN does, whereas a large finite position is pinned
        // to the last.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1;
    }
    void valueRoundsAndPinsPositions() {
        QFETCH(double, position);
        QFETCH(int, value);
        QCOMPARE(MinuteScale::value(position, standard), value);
    }

    // With no ticks to index, the results fall back to position 0 and one minute, even when a step
    // is asked for.
    void anEmptyScaleGivesOneMinute() {
        QCOMPARE(MinuteScale::position(30, {}), 0.0);
        QCOMPARE(MinuteScale::value(3, {}), 1);
        QCOMPARE(MinuteScale::stepped(30, 1, {}), 1);
        QVERIFY(MinuteScale::labelIndices(0, 200, {}).isEmpty());
    }

    void labelsNameMinutesThenHours() {
        QCOMPARE(MinuteScale::label(5), QStringLiteral("5"));
        QCOMPARE(MinuteScale::label(60), QStringLiteral("60"));
        // 60 still reads as minutes; the hour form shows from 120 on in these cases.
        QCOMPARE(MinuteScale::label(120), QStringLiteral("2h"));
        QCOMPARE(MinuteScale::label(720), QStringLiteral("12h"));
        QVERIFY(MinuteScale::isMajor(5) && MinuteScale::isMajor(60) && MinuteScale::isMajor(120));
        QVERIFY(!MinuteScale::isMajor(7) && !MinuteScale::isMajor(75) && !MinuteScale::isMajor(135));
    }

    // Labels keep clear of the edges and of each other, wherever the ruler
    // stands and however wide it is.
    void labelsKeepTheirDistance_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("width");
        QTest::newRow("minutes") << 24.0 << 240.0;
        QTest::newRow("at the hour step") << 61.3 << 240.0;
        QTest::newRow("narrow") << 10.0 << 60.0;
        QTest::newRow("at the end") << 89.0 << 400.0;
        QTest::newRow("at the start") << 0.0 << 150.0;
    }
    void labelsKeepTheirDistance() {
        QFETCH(double, position);
        QFETCH(double, width);
        const QList<int> labelled = MinuteScale::labelIndices(position, width, standard);
        for (qsizetype at = 0; at < labelled.size(); ++at) {
            const int index = labelled[at];
            // The given position sits at the middle of the width, so a tick's x is its distance in
            // ticks times the spacing, plus half the width.
            const double x = (index - position) * MinuteScale::kTickSpacing + width / 2;
            QVERIFY2(x > MinuteScale::kLabelMargin && x < width - MinuteScale::kLabelMargin, qPrintable(QString::number(index)));
            QVERIFY(MinuteScale::isMajor(standard[index]));
            if (at > 0)
                QVERIFY((index - labelled[at - 1]) * MinuteScale::kTickSpacing >= MinuteScale::kLabelGap);
        }
    }

    void inTheMinutesEveryFifthGetsALabel() {
        const QList<int> labelled = MinuteScale::labelIndices(24, 240, standard);
        // Up to 60 an index is the minutes less one, so 24, 19 and 29 stand for 25, 20 and 30.
        QVERIFY(labelled.contains(24));  // 25, under the pointer
        QVERIFY(labelled.contains(19) && labelled.contains(29));
        for (const int index : labelled)
            QCOMPARE(standard[index] % 5, 0);
    }

    void steppingMovesOneTick_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("result");
        QTest::newRow("up a minute") << qint64(25) << 1 << 26;
        QTest::newRow("down a minute") << qint64(25) << -1 << 24;
        QTest::newRow("up from the hour") << qint64(60) << 1 << 75;
        // From between ticks, a step goes to the neighbouring tick in its direction: 62 gives 75
        // going up and 60 going down. Rounding to 60 first would make the downward step land on
        // 59.
        QTest::newRow("up from between ticks") << qint64(62) << 1 << 75;
        QTest::newRow("down from between ticks") << qint64(62) << -1 << 60;
        QTest::newRow("three up") << qint64(300) << 3 << 390;
        QTest::newRow("up at the top stays") << qint64(720) << 1 << 720;
        QTest::newRow("down at the bottom stays") << qint64(1) << -1 << 1;
        // 5000 is first brought to 720, then one step down gives 690.
        QTest::newRow("out of range is pinned first") << qint64(5000) << -1 << 690;
        QTest::newRow("no step pins") << qint64(0) << 0 << 1;
    }
    void steppingMovesOneTick() {
        QFETCH(qint64, minutes);
        QFETCH(int, steps);
        QFETCH(int, result);
        QCOMPARE(MinuteScale::stepped(minutes, steps, standard), result);
    }
};

KELTO_TEST(MinuteScaleTest)
#include "MinuteScaleTest.moc"
