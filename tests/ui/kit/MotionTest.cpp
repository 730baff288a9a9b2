/*
 * Runs timing curves and animated values on a manual clock and checks where they are, what they
 * report and when the frames stop. Each test gets a fresh clock, a frame clock on it and an
 * animator on both. The tests start a MotionValue, advance the clock in steps and look at its
 * value and signals between them. The animator asks for reduced motion through a callback that
 * reads m_reduce, so a test sets that flag before it calls animateTo.
 */
#include "core/Clock.h"
#include "core/FrameClock.h"
#include "core/Spring.h"
#include "support/TestRegistry.h"
#include "ui/kit/Animator.h"
#include "core/Easing.h"
#include "ui/kit/Motion.h"
#include "ui/kit/MotionValue.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kelto;

// Test tables pass their columns and QFETCH through Qt's metatype system, so both types are
// declared to it before the first table that uses them.
Q_DECLARE_METATYPE(Easing)
Q_DECLARE_METATYPE(Motion)

class MotionTest : public QObject {
    Q_OBJECT

private:
    // Declared in the order they depend on each other: the frames take the clock, and the animator
    // takes both.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FrameClock> m_frames;
    std::unique_ptr<Animator> m_animator;
    bool m_reduce = false;

private Q_SLOTS:
    // QTest calls this before every test function and every data row. The flag is reset because a
    // row with reduced motion leaves it true.
    void init() {
        m_reduce = false;
        m_clock = std::make_unique<ManualClock>();
        m_frames = std::make_unique<FrameClock>(*m_clock);
        m_animator = std::make_unique<Animator>(*m_frames, *m_clock, [this] { return m_reduce; });
    }

    // Goes in the reverse order of init, so that neither the animator nor the frames outlive what
    // they were built on. The values are locals of the tests and are gone by now.
    void cleanup() {
        m_animator.reset();
        m_frames.reset();
        m_clock.reset();
    }

    // The standard cubic timing curves, at points worked out on their own.
    void easingCurves_data() {
        QTest::addColumn<Easing>("easing");
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("linear, middle") << Easing::Linear << 0.3 << 0.3;
        // Ease-in and ease-out mirror each other, so their values at the middle add up to 1:
        // 0.315357 + 0.684643.
        QTest::newRow("ease-in, middle") << Easing::EaseIn << 0.5 << 0.315357;
        QTest::newRow("ease-out, middle") << Easing::EaseOut << 0.5 << 0.684643;
        QTest::newRow("ease-in-out, middle") << Easing::EaseInOut << 0.5 << 0.5;
        QTest::newRow("ease-in-out, first quarter") << Easing::EaseInOut << 0.25 << 0.129162;
        QTest::newRow("ease-out, end") << Easing::EaseOut << 1.0 << 1.0;
        // Progress outside 0 to 1 is held at the ends: -0.5 gives 0 and 1.5 gives 1.
        QTest::newRow("ease-in, before the start") << Easing::EaseIn << -0.5 << 0.0;
        QTest::newRow("ease-in-out, past the end") << Easing::EaseInOut << 1.5 << 1.0;
    }
    void easingCurves() {
        QFETCH(Easing, easing);
        QFETCH(qreal, progress);
        QFETCH(qreal, expected);
        // Within a thousandth of the way, far below a pixel of any move.
        QVERIFY2(qAbs(eased(easing, progress) - expected) < 1e-3, qPrintable(QString::number(eased(easing, progress))));
    }

    // A value run from 0 to 100 on a manual clock: how long it moves, when it
    // starts, whether it swings past, and that it ends exactly on its target
    // with the frames stopped.
    void runsByItsMotion_data() {
        // The times are seconds after the start. The value must still move at stillMovingAt, rest
        // by restingBy and report no change before heldFor. A restingBy of 0 marks a motion that
        // is over as soon as it starts.
        QTest::addColumn<Motion>("motion");
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<double>("stillMovingAt");
        QTest::addColumn<double>("restingBy");
        QTest::addColumn<double>("heldFor");
        QTest::addColumn<bool>("overshoots");
        const Motion bouncy = Motion::spring(0.3, 0.84);
        QTest::newRow("instant") << Motion::instant() << false << 0.0 << 0.0 << 0.0 << false;
        // A timed curve is checked 0.02 s either side of its end: 0.14 and 0.18 for a length of
        // 0.16.
        QTest::newRow("linear") << Motion::linear(0.16) << false << 0.14 << 0.18 << 0.0 << false;
        QTest::newRow("ease-out") << Motion::easeOut(0.16) << false << 0.14 << 0.18 << 0.0 << false;
        // The delay adds to the length: 0.08 + 0.24 = 0.32 s, checked at 0.30 and 0.34.
        QTest::newRow("delayed ease-out") << Motion::easeOut(0.24).delayed(0.08) << false << 0.30 << 0.34 << 0.08
                                          << false;
        QTest::newRow("spring that swings past") << bouncy << false << 0.2 << 1.0 << 0.0 << true;
        QTest::newRow("critically damped spring") << Motion::spring(0.24, 1) << false << 0.2 << 1.0 << 0.0 << false;
        QTest::newRow("delayed spring") << Motion::spring(0.3, 0.9).delayed(0.125) << false << 0.3 << 1.2 << 0.125
                                        << true;
        QTest::newRow("reduced spring eases in and out") << bouncy << true << 0.10 << 0.14 << 0.0 << false;
        // With its delay of 0.2 s kept, the value could not rest by 0.14, so this row fails if
        // reduced motion keeps the delay.
        QTest::newRow("reduced spring drops its delay") << bouncy.delayed(0.2) << true << 0.10 << 0.14 << 0.0
                                                        << false;
        // The caller's own replacement is used in place of the standard one: 0.18 s, checked at
        // 0.16 and 0.20.
        QTest::newRow("reduced form of the caller")
            << bouncy.whenReduced(Motion::easeOut(0.18)) << true << 0.16 << 0.20 << 0.0 << false;
        QTest::newRow("left out under reduced motion")
            << bouncy.whenReduced(Motion::instant()) << true << 0.0 << 0.0 << 0.0 << false;
        // Reduced motion replaces springs. A timed curve keeps its length and shape.
        QTest::newRow("curve kept under reduced motion") << Motion::linear(0.16) << true << 0.14 << 0.18 << 0.0
                                                         << false;
    }
    void runsByItsMotion() {
        QFETCH(Motion, motion);
        QFETCH(bool, reduce);
        QFETCH(double, stillMovingAt);
        QFETCH(double, restingBy);
        QFETCH(double, heldFor);
        QFETCH(bool, overshoots);
        m_reduce = reduce;
        MotionValue value(*m_animator);
        QSignalSpy settled(&value, &MotionValue::settled);
        QList<qreal> values;
        // Stays at -1 if no change is ever reported, which then fails the check against heldFor
        // even when that is 0.
        double firstChange = -1;
        const double start = m_clock->monotonicSeconds();
        connect(&value, &MotionValue::changed, this, [&](qreal v) {
            if (values.isEmpty())
                firstChange = m_clock->monotonicSeconds() - start;
            values.append(v);
        });

        value.animateTo(100, motion);
        QCOMPARE(value.target(), 100.0);
        // An instant motion reports its one change inside animateTo and never starts the frames,
        // so there is nothing to advance.
        if (restingBy == 0) {
            QCOMPARE(value.value(), 100.0);
            QCOMPARE(values.size(), 1);
            QVERIFY(!m_frames->isRunning());
            return;
        }
        m_clock->advance(stillMovingAt);
        QVERIFY(value.isMoving());
        QVERIFY(m_frames->isRunning());
        // Advances by the difference, so that the clock stands at restingBy in total. The delayed
        // ease-out goes 0.30 and then 0.04.
        m_clock->advance(restingBy - stillMovingAt);
        QVERIFY(!value.isMoving());
        QVERIFY(!m_frames->isRunning());
        QCOMPARE(value.value(), 100.0);
        QCOMPARE(settled.size(), 1);

        QVERIFY(firstChange >= heldFor);
        // Compared with the flag both ways: a spring that should swing past must do so, and the
        // others must not exceed 100 at all.
        QCOMPARE(*std::max_element(values.begin(), values.end()) > 100, overshoots);
        // A motion without overshoot must not step back on its way either.
        if (!overshoots)
            QVERIFY(std::is_sorted(values.begin(), values.end()));
    }

    // A new target in mid-flight: a spring goes on from where the value is
    // with the speed it has, a curve from where the value is.
    void retargetStartsFromTheMotionUnderway() {
        const Spring spring{0.3, 0.84};
        MotionValue springy(*m_animator);
        springy.animateTo(100, Motion::spring(spring));
        m_clock->advance(0.1);
        const qreal shown = springy.value();
        springy.animateTo(0, Motion::spring(spring));
        // The spring works with the distance from its target, so a start at 0 with the target at
        // 100 is -100 at speed 0. This gives the speed after 0.1 s without going through the
        // animator.
        const double speed = spring.at(0.1, {-100, 0}).velocity;
        // Makes sure there is a clear speed to carry over; otherwise the next check would prove
        // little.
        QVERIFY(speed > 100);
        QVERIFY(qAbs(springy.velocity() - speed) < 1e-6 * speed);
        m_clock->advance(0.016);
        // Still rising for a moment, although the new target is below.
        QVERIFY(springy.value() > shown);
        // In 0.016 s the value cannot get further than speed × 0.016, so the bound of 0.02 rules
        // out a jump.
        QVERIFY(springy.value() < shown + speed * 0.02);

        MotionValue timed(*m_animator);
        timed.animateTo(100, Motion::easeInOut(0.2));
        // Half of the 0.2 s, so the value is near 50. A jump to 0 or back to 100 would be far more
        // than the 15 allowed below.
        m_clock->advance(0.1);
        const qreal halfway = timed.value();
        timed.animateTo(0, Motion::easeInOut(0.2));
        // Neither back at the start nor on the new target: on from about where
        // it was (a frame's travel either way), then down.
        m_clock->advance(0.016);
        const qreal turned = timed.value();
        QVERIFY(qAbs(turned - halfway) < 15);
        m_clock->advance(0.1);
        QVERIFY(timed.value() < turned - 15);
    }

    // Nothing runs and nothing is reported while no value moves; values share
    // the frames, and a value that goes away mid-run gives its frames up.
    void idleStaysIdle() {
        auto first = std::make_unique<MotionValue>(*m_animator, 10);
        MotionValue second(*m_animator, 10);
        int changes = 0;
        connect(first.get(), &MotionValue::changed, this, [&changes] { ++changes; });
        connect(&second, &MotionValue::changed, this, [&changes] { ++changes; });

        // The value is already 10, so there is nothing to run.
        first->animateTo(10, Motion::spring(0.3, 0.84));
        QVERIFY(!first->isMoving());
        QVERIFY(!m_frames->isRunning());

        first->animateTo(50, Motion::linear(0.5));
        second.animateTo(50, Motion::linear(0.1));
        // At 0.2 s the second value has finished its 0.1 s, while the first still has 0.3 s to go.
        // The frames run for the first alone, so destroying it must stop them.
        m_clock->advance(0.2);
        QVERIFY(!second.isMoving());
        QVERIFY(m_frames->isRunning());
        first.reset();
        QVERIFY(!m_frames->isRunning());

        second.animateTo(0, Motion::linear(0.1));
        m_clock->advance(0.05);
        // Setting a value in mid-run ends the animation and drops its target. The later checks see
        // that it stays at 30 and does not go on to 0.
        second.setValue(30);
        QVERIFY(!second.isMoving());
        QVERIFY(!m_frames->isRunning());

        changes = 0;
        m_clock->advance(2);
        QCOMPARE(changes, 0);
        QCOMPARE(second.value(), 30.0);
    }

    // The reduce-motion setting is asked at every start, so a change applies
    // to the next animation.
    void reducedMotionIsAskedAtEachStart() {
        MotionValue value(*m_animator);
        const Motion bouncy = Motion::spring(0.3, 0.84);
        m_reduce = true;
        value.animateTo(100, bouncy);
        // 0.14 s is enough for the reduced form but not for the full spring, so the same wait
        // tells which of them ran.
        m_clock->advance(0.14);
        QVERIFY(!value.isMoving());
        m_reduce = false;
        value.animateTo(0, bouncy);
        m_clock->advance(0.14);
        QVERIFY(value.isMoving());
    }
};

KELTO_TEST(MotionTest)
#include "MotionTest.moc"
