/*
 * Builds a report from chosen ticks and compares its whole text at once. The data rows vary the
 * ticks and the phase lines expected from them, while the pointer time and the three flags stay
 * fixed in the test, which puts the head and the phase lines together.
 */
#include "model/harness/AnimationBenchReport.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

Q_DECLARE_METATYPE(kelto::FrameTicks::Tick)

// The animation bench's report from chosen ticks.
class AnimationBenchReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The animation bench counts every tick, the first too, and lists the
    // spikes per phase in the order of each phase's first spike, cut to
    // whole milliseconds.
    void animationBenchReport_data() {
        using Ticks = QList<FrameTicks::Tick>;
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<QString>("phaseLines");
        // 0.025 s is exactly 25 ms and no spike: the limit has to be exceeded.
        QTest::newRow("no spike") << Ticks{{0.020, QStringLiteral("start")}, {0.025, QStringLiteral("a")}, {0.008, QStringLiteral("b")}} << QString();
        // 25.9 ms is over the limit although it is printed as 25; the 8 ms tick of phase a is left
        // out.
        QTest::newRow("cut, grouped, in order of the first")
            << Ticks{{0.0259, QStringLiteral("a")},
                     {0.040, QStringLiteral("b")},
                     {0.008, QStringLiteral("a")},
                     {0.0301, QStringLiteral("a")}}
            << "a: 25 ms, 30 ms\nb: 40 ms\n";
    }
    void animationBenchReport() {
        QFETCH(QList<FrameTicks::Tick>, ticks);
        QFETCH(QString, phaseLines);
        const AnimationBenchReport report{.ticks = ticks,
                                          .pointerMoveMicroseconds = 1.24,
                                          .nearHoldsTrigger = true,
                                          .nearHoldsCard = true,
                                          .nearHoldsHousing = false};
        // Each phase line ends in a line break, so this counts phases, not spikes: three spikes in
        // a and b give 2.
        const qsizetype phases = phaseLines.count(u'\n');
        QCOMPARE(report.text(), QStringLiteral("ticks %1, Phasen mit Rucklern > 25 ms: %2\n"
                                               "Zeigerbewegung: 1.2 µs pro Ereignis\n"
                                               "Nah-Bereich enthält Auslösezone, Karte, Hardware-Notch: ja, ja, NEIN\n")
                                        .arg(ticks.size())
                                        .arg(phases) +
                                    phaseLines);
    }
};

KELTO_TEST(AnimationBenchReportTest)
#include "AnimationBenchReportTest.moc"
