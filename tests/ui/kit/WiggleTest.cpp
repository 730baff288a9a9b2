#include "support/TestRegistry.h"
#include "ui/kit/Wiggle.h"

#include <QTest>

#include <cmath>

using namespace kelto;

// The rocking angle: amplitude by width, period and phase by seed.
class WiggleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void angle_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("degrees");

        // Seed 0 rocks with period 0.26 s from phase 0: its peak is a
        // quarter period in, where the angle is the amplitude.
        QTest::newRow("icon 40 wide") << 0 << 40.0 << 0.065 << 1.4;
        QTest::newRow("60 wide") << 0 << 60.0 << 0.065 << 1.4;
        QTest::newRow("61 wide") << 0 << 61.0 << 0.065 << 84.0 / 61;
        QTest::newRow("84 wide") << 0 << 84.0 << 0.065 << 1.0;
        QTest::newRow("168 wide") << 0 << 168.0 << 0.065 << 0.5;
        QTest::newRow("280 wide") << 0 << 280.0 << 0.065 << 0.3;
        QTest::newRow("wider still") << 0 << 600.0 << 0.065 << 0.3;
        QTest::newRow("at rest at phase 0") << 0 << 40.0 << 0.0 << 0.0;
        QTest::newRow("half a period") << 0 << 40.0 << 0.13 << 0.0;
        // Seed 5: the same period, phase 4.5.
        QTest::newRow("seed 5 at 0") << 5 << 40.0 << 0.0 << 1.4 * std::sin(4.5);
        QTest::newRow("seed 5 a period on") << 5 << 40.0 << 0.26 << 1.4 * std::sin(4.5);
        // Seed 7: phase 0 again, period 0.284 s.
        QTest::newRow("seed 7 peak") << 7 << 40.0 << 0.071 << 1.4;
        QTest::newRow("seed -7 like 7") << -7 << 40.0 << 0.071 << 1.4;
    }

    void angle() {
        QFETCH(int, seed);
        QFETCH(double, width);
        QFETCH(double, seconds);
        QFETCH(double, degrees);
        QVERIFY2(std::abs(Wiggle::angleDegrees(seed, width, seconds) - degrees) < 1e-9,
                 qPrintable(QString::number(Wiggle::angleDegrees(seed, width, seconds))));
    }
};

KELTO_TEST(WiggleTest)
#include "WiggleTest.moc"
