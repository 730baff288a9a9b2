#include "model/harness/FrameStatistics.h"
#include "model/harness/FrameTicks.h"
#include "model/harness/PageJump.h"
#include "model/panel/NotchSectionState.h"
#include "support/DescribedPages.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <numeric>

using namespace kelto;

// The frame-tick sampler fed with chosen tick times, its report and
// figures, and the page jump the benches share.
class FrameTicksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tick times in milliseconds after the start, and the whole report.
    void report_data() {
        QTest::addColumn<QList<double>>("ticksMs");
        QTest::addColumn<QString>("report");
        QTest::newRow("no tick") << QList<double>{} << QString();
        QTest::newRow("one tick") << QList<double>{8} << QString();
        QTest::newRow("two ticks: one gap, no spike")
            << QList<double>{8, 16.5} << "ticks 1  mean 8.5 ms  p95 8.5 ms  max 8.5 ms  >25ms 0\n\n";
        QTest::newRow("three ticks: p95 is the smaller gap")
            << QList<double>{8, 16, 36} << "ticks 2  mean 14.0 ms  p95 8.0 ms  max 20.0 ms  >25ms 0\n\n";
        // 25 ms is no spike, 25.001 ms is; the first gap is a spike line only.
        QTest::newRow("spike edges and a late first tick")
            << QList<double>{30, 55, 80.001, 121.601}
            << "ticks 3  mean 30.5 ms  p95 25.0 ms  max 41.6 ms  >25ms 2\n"
               "30 ms @ start\n25 ms @ start\n42 ms @ start\n";
    }
    void report() {
        QFETCH(QList<double>, ticksMs);
        QFETCH(QString, report);
        FrameTicks ticks([] { return 0.0; });
        for (const double ms : ticksMs)
            ticks.record(ms / 1000);
        QCOMPARE(ticks.finish().value_or(QString()), report);
    }

    // A spike names the phase in force when the late tick came.
    void spikesNameTheirPhase() {
        FrameTicks ticks([] { return 0.0; });
        ticks.record(0.008);
        ticks.setPhase(QStringLiteral("pass 0 step 1 (a)"));
        ticks.record(0.060);
        QCOMPARE(ticks.finish().value(), QStringLiteral("ticks 1  mean 52.0 ms  p95 52.0 ms  max 52.0 ms  >25ms 1\n"
                                                        "52 ms @ pass 0 step 1 (a)\n"));
    }

    // Percentiles of a hundred gaps 1 … 100 ms take the ranks 49, 94 and 98.
    void percentilesOfAHundred() {
        QList<double> gaps;
        for (int i = 100; i >= 1; --i)
            gaps.append(i);
        const FrameStatistics figures = FrameStatistics::of(gaps);
        QCOMPARE(figures.median, 50.0);
        QCOMPARE(figures.p95, 95.0);
        QCOMPARE(figures.p99, 99.0);
        QCOMPARE(figures.over, 75);
        QCOMPARE(figures.summary(), QStringLiteral("median 50.0 ms, p99 99.0 ms, >25 ms: 75 of 100"));
    }

    // The real timer ticks on the main loop, about 120 times a second: the
    // gaps between its first eleven ticks come to a mean between 7.5 and
    // 30 ms (10 to 40 ticks in 300 ms).
    void timerTicksOnTheMainLoop() {
        QElapsedTimer clock;
        clock.start();
        FrameTicks ticks([&clock] { return double(clock.nsecsElapsed()) / 1e9; });
        ticks.start();
        QTRY_VERIFY(ticks.ticks().size() >= 11);
        const std::optional<QString> report = ticks.finish();
        QVERIFY(report && report->startsWith("ticks "));
        const QList<double> gaps = ticks.gapsMs();
        const double meanMs = std::accumulate(gaps.cbegin(), gaps.cend(), 0.0) / double(gaps.size());
        QVERIFY2(gaps.size() >= 10 && meanMs >= 7.5 && meanMs <= 30, qPrintable(QString::number(meanMs)));
    }

    // The first page holding the widget, counted from 1; none holds it:
    // nothing is asked.
    void pageJump_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("jump");  // 0: no request
        QTest::newRow("second and fourth page") << "a: timer@0,0 | b: music@0,0 | c: | d: music@0,0" << 2;
        QTest::newRow("first page") << "a: music@0,0" << 1;
        QTest::newRow("no page holds it") << "a: timer@0,0 | b:" << 0;
    }
    void pageJump() {
        QFETCH(QString, pages);
        QFETCH(int, jump);
        NotchSectionState section;
        QSignalSpy requested(&section, &NotchSectionState::requested);
        QCOMPARE(PageJump::toPageOf(section, test::pagesFrom(pages), NotchWidget::Music), jump > 0);
        QCOMPARE(requested.size(), jump > 0 ? 1 : 0);
        if (jump > 0)
            QCOMPARE(requested.at(0).at(0).value<NotchSectionRequest>(), NotchSectionRequest::jump(jump));
    }
};

KELTO_TEST(FrameTicksTest)
#include "FrameTicksTest.moc"
