/*
 * Checks small pieces that turn text into points and recorded events into text or figures, without
 * driving a real window. Click points are parsed from text and formatted as a log line; a
 * ClickTestReport is filled by hand and rendered; a SwipeTrace is given a scene first and then
 * positions and labels, which it files under that scene. The expected strings are compared in
 * full, so wording, spacing and marks such as ✓ are part of what is held fixed.
 */
#include "model/harness/ClickPoints.h"
#include "model/harness/ClickTestReport.h"
#include "model/harness/SwipeTrace.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// The pieces of the click and swipe self-tests that judge or read: the
// click points, the click test's report and the swipe trace's figures.
class SelfTestPiecesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickPoints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("plain") << "100,200" << QList{QPointF(100, 200)};
        // Pieces that are no number fall away before the count is taken, so 100 and 200 still form
        // a point.
        QTest::newRow("word among the pieces") << "100,abc,200" << QList{QPointF(100, 200)};
        QTest::newRow("empty piece") << "100,,200" << QList{QPointF(100, 200)};
        QTest::newRow("three numbers") << "100,200,300" << QList<QPointF>{};
        // The leading blank keeps " 200" from being read as a number; only 100 is left, and one
        // number makes no point.
        QTest::newRow("blank after the comma") << "100, 200" << QList<QPointF>{};
        QTest::newRow("one number") << "100" << QList<QPointF>{};
        QTest::newRow("separators only") << ";;;" << QList<QPointF>{};
        QTest::newRow("two points, empty entry between") << ";1,2;;3.5,-4;" << QList{QPointF(1, 2), QPointF(3.5, -4)};
        // The first three entries each hold a number with no value as int, the form clickLine()
        // prints; they are dropped one by one and 5,6 stays.
        QTest::newRow("no whole-number form") << "inf,2;nan,3;1e300,4;5,6" << QList{QPointF(5, 6)};
    }
    void clickPoints() {
        QFETCH(QString, text);
        QTEST(ClickPoints::parse(text), "points");
    }

    void clickLineCutsTowardZero() {
        // -5.9 tells cutting apart from rounding and flooring, both of which would give -6.
        QCOMPARE(ClickPoints::clickLine(QPointF(-5.9, 10.2), QStringLiteral("p1")),
                 QStringLiteral("click at -5,10 section=p1"));
    }

    // The verdict on the tabs: every expected page reached, in any order,
    // or what is missing in expected order; extra sections do not count.
    void clickTestReport_data() {
        QTest::addColumn<QStringList>("reached");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("tabsLine");
        // The empty list leaves its two surrounding blanks side by side, hence the double space
        // before the mark.
        QTest::newRow("nothing expected, nothing reached") << QStringList{} << QStringList{} << "Reiter erreicht:  ✓";
        QTest::newRow("all, with the first page too")
            << QStringList{"c", "a", "b"} << QStringList{"b", "c"} << "Reiter erreicht: c a b ✓";
        QTest::newRow("missing in expected order")
            << QStringList{"c"} << QStringList{"b", "c", "d"} << "Reiter erreicht: c — FEHLT: b d";
    }
    void clickTestReport() {
        QFETCH(QStringList, reached);
        QFETCH(QStringList, expected);
        QFETCH(QString, tabsLine);
        const ClickTestReport report{.inputAllowed = true, .gearOpened = true, .reached = reached, .expected = expected};
        QCOMPARE(report.text(), "Bedienungshilfen: frei\nZahnrad: öffnet Einstellungen ✓\n" + tabsLine + "\n");
    }

    // Positions of one scene: the largest step and the reversals, where a
    // step of half a point or less keeps the direction.
    void sceneFigures_data() {
        QTest::addColumn<QList<double>>("positions");
        QTest::addColumn<double>("largest");
        QTest::addColumn<int>("reversals");
        QTest::newRow("none") << QList<double>{} << 0.0 << 0;
        QTest::newRow("one") << QList<double>{-40} << 0.0 << 0;
        // Steps are -10, -10, +5, +15: the sign changes once, at +5, and the largest size is 15.
        QTest::newRow("back once") << QList<double>{-100, -110, -120, -115, -100} << 15.0 << 1;
        QTest::newRow("half points keep the direction") << QList<double>{0, 10, 10.5, 10, 0} << 10.0 << 1;
        // Steps are -0.4, +0.7, -0.3: only 0.7 exceeds half a point, and it sets the direction
        // rather than reversing one.
        QTest::newRow("first direction counts nothing") << QList<double>{0, -0.4, 0.3, 0} << 0.7 << 0;
    }
    void sceneFigures() {
        QFETCH(QList<double>, positions);
        SwipeTrace trace(10);
        // A position under another scene must stay out: 999 would add one to the count and a huge
        // step.
        trace.setScene(QStringLiteral("other"));
        trace.recordPosition(10.5, 999);
        trace.setScene(QStringLiteral("s"));
        for (const double x : positions)
            trace.recordPosition(11, x);
        const SwipeTrace::Figures figures = trace.figures(QStringLiteral("s"));
        QCOMPARE(figures.positions, int(positions.size()));
        QFETCH(double, largest);
        // Compared in whole tenths, so that the binary rounding of 0.3 - (-0.4) cannot fail the
        // row.
        QCOMPARE(qRound(figures.largestStep * 10), qRound(largest * 10));
        QTEST(figures.reversals, "reversals");
    }

    // The scene line with a closed card, the turns and the trace dump.
    void sceneLineTurnsAndDump() {
        // The dump gives times from this start: 100.25 - 100 is the 0.250 expected below.
        SwipeTrace trace(100);
        trace.setScene(QStringLiteral("flick right at the first page"));
        trace.recordPosition(100.25, -12.5);
        // A null label is recorded as a turn too and shows as "–" in turnsLine().
        trace.recordLabel(nullptr);
        const QString week = QStringLiteral("Woche");
        trace.recordLabel(&week);
        QCOMPARE(trace.sceneLine({.scene = QStringLiteral("flick right at the first page"),
                                  .pageBefore = 0,
                                  .pageAfter = 0,
                                  .expected = 0,
                                  .section = QStringLiteral("p1"),
                                  .resting = true,
                                  .cardClosed = true}),
                 QStringLiteral("flick right at the first page: page 0 → 0 (expected 0) OK, section p1, 1 positions, "
                                "largest step 0.0 pt, reversals 0, rests, CARD CLOSED"));
        QCOMPARE(trace.turnsLine(), QStringLiteral("5 h ↔ Woche turns: flick right at the first page: –; "
                                                   "flick right at the first page: Woche"));
        QCOMPARE(trace.dump(), QStringLiteral("   0.250     -12.5  flick right at the first page"));
        QCOMPARE(SwipeTrace(0).turnsLine(), QStringLiteral("5 h ↔ Woche turns: none"));
    }
};

KELTO_TEST(SelfTestPiecesTest)
#include "SelfTestPiecesTest.moc"
