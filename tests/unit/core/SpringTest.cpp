/*
 * Checks a damped spring against its own differential equation, against the overshoot known for a
 * release from rest, and at a response of zero. The spring is handed the release state again for
 * each time asked, so no error adds up from step to step. The first two tests run once per row of
 * their table, which Qt Test has the function with the _data ending fill beforehand.
 */
#include "core/Spring.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace kelto;

Q_DECLARE_METATYPE(Spring)

class SpringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every form of the spring obeys x'' = −2ζω·x' − ω²·x from where it was
    // released, and its reach bounds every later offset and never grows.
    void followsTheSpringEquation_data() {
        QTest::addColumn<Spring>("spring");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("velocity");
        QTest::newRow("bouncy, from rest") << Spring{0.3, 0.45} << 1.0 << 0.0;
        QTest::newRow("underdamped, thrown away") << Spring{0.32, 0.82} << -40.0 << -300.0;
        // With ω = 2π / 0.24 ≈ 26.2, a critical spring released at 100 crosses its target only if
        // thrown faster than 26.2 · 100 = 2618 towards it. At 5000 it crosses after about 0.042 s,
        // so this row covers a change of sign.
        QTest::newRow("critical, thrown past") << Spring{0.24, 1.0} << 100.0 << -5000.0;
        QTest::newRow("critical, only a push") << Spring{0.24, 1.0} << 0.0 << 5.0;
        QTest::newRow("overdamped") << Spring{0.3, 1.6} << 6.0 << 20.0;
        QTest::newRow("undamped keeps swinging") << Spring{0.5, 0.0} << 1.0 << 0.0;
    }
    void followsTheSpringEquation() {
        QFETCH(Spring, spring);
        QFETCH(double, offset);
        QFETCH(double, velocity);
        const Spring::State start{offset, velocity};
        const Spring::State first = spring.at(0, start);
        QCOMPARE(first.offset, offset);
        QVERIFY(std::abs(first.velocity - velocity) < 1e-9 * std::max(1.0, std::abs(velocity)));

        const double omega = 2 * std::numbers::pi / spring.response;
        const double h = 1e-5;
        // The tolerances below scale with the reach, once times ω for a speed and once times ω²
        // for an acceleration, so rows of very different size are judged alike.
        const double scale = spring.reach(start);
        for (const double t : {0.03, 0.1, 0.25, 0.6}) {
            const Spring::State before = spring.at(t - h, start);
            const Spring::State now = spring.at(t, start);
            const Spring::State after = spring.at(t + h, start);
            const double slope = (after.offset - before.offset) / (2 * h);
            const double acceleration = (after.velocity - before.velocity) / (2 * h);
            const double expected = -2 * spring.dampingFraction * omega * now.velocity - omega * omega * now.offset;
            QVERIFY2(std::abs(slope - now.velocity) < 1e-4 * omega * scale, qPrintable(QString::number(t)));
            QVERIFY2(std::abs(acceleration - expected) < 1e-3 * omega * omega * scale,
                     qPrintable(QString::number(t)));
        }

        double reach = scale;
        for (double t = 0; t < 2; t += 0.005) {
            const Spring::State state = spring.at(t, start);
            // The bound is the reach of the state before, not of the start, so growth between two
            // neighbouring steps fails too. The fixed 1e-12 leaves room for rounding once the
            // motion has all but died out.
            QVERIFY(std::abs(state.offset) <= reach * (1 + 1e-9) + 1e-12);
            QVERIFY(spring.reach(state) <= reach * (1 + 1e-9) + 1e-12);
            reach = spring.reach(state);
        }
    }

    // Released from rest, a spring below critical damping swings past its
    // target by e^(−πζ / √(1 − ζ²)) of the way, half a swing after release;
    // from critical damping on it never passes it.
    void overshootOfAReleasedSpring_data() {
        QTest::addColumn<double>("dampingFraction");
        QTest::addColumn<double>("overshoot");
        QTest::newRow("0.45") << 0.45 << 0.205346;
        QTest::newRow("0.62") << 0.62 << 0.083533;
        QTest::newRow("0.84") << 0.84 << 0.007722;
        QTest::newRow("critical") << 1.0 << 0.0;
        QTest::newRow("overdamped") << 1.5 << 0.0;
    }
    void overshootOfAReleasedSpring() {
        QFETCH(double, dampingFraction);
        QFETCH(double, overshoot);
        const Spring spring{0.3, dampingFraction};
        double farthest = 0;
        double when = 0;
        for (double t = 0; t < 3; t += 1e-4) {
            // Released one unit below the target, a positive offset is the overshoot as a fraction
            // of the way. A spring that never passes leaves the farthest value at 0, as the last
            // two rows expect.
            const double offset = spring.at(t, {-1, 0}).offset;
            if (offset > farthest) {
                farthest = offset;
                when = t;
            }
        }
        QVERIFY2(std::abs(farthest - overshoot) < 1e-5, qPrintable(QString::number(farthest)));
        if (overshoot > 0) {
            const double omega = 2 * std::numbers::pi / spring.response;
            const double halfSwing = std::numbers::pi / (omega * std::sqrt(1 - dampingFraction * dampingFraction));
            // For 0.45 the half swing is about 0.168 s. The peak is found on a grid of 1e-4 s,
            // hence a tolerance of two steps.
            QVERIFY(std::abs(when - halfSwing) < 2e-4);
        }
    }

    void springWithoutPeriodIsHomeAtOnce() {
        const Spring stiff{0, 1};
        const Spring::State state = stiff.at(0.1, {50, 10});
        // A fuzzy comparison with zero has no slack, so these values must be exactly zero.
        QCOMPARE(state.offset, 0.0);
        QCOMPARE(state.velocity, 0.0);
        QCOMPARE(stiff.reach({50, 10}), 0.0);
    }
};

KELTO_TEST(SpringTest)
#include "SpringTest.moc"
