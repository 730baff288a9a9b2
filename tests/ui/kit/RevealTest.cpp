/*
 * Checks how a reveal comes in late by its order and goes without delay, by advancing a manual
 * clock and reading its progress. The look follows from that progress: opacity, offset and scale.
 * The first argument of setShown says whether it shows, and the second skips the motion.
 */
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/Reveal.h"

#include <QTest>

using namespace kelto;

class RevealTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each step of the order starts 35 ms later; nothing moves before.
    void comesInAfterTheDelayOfItsOrder_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("delay");
        QTest::newRow("order 0") << 0 << 0.09;
        // The delay is 0.09 + 2 × 0.035 = 0.16 s.
        QTest::newRow("order 2") << 2 << 0.16;
    }
    void comesInAfterTheDelayOfItsOrder() {
        QFETCH(int, order);
        QFETCH(double, delay);
        QCOMPARE(Reveal::delay(order), delay);
        test::ManualMotion motion;
        Reveal reveal(motion.animator, order);
        reveal.setShown(true, false);
        // Stops 0.02 s short of the start; the 0.06 s further down then go 0.04 s past it.
        motion.clock.advance(delay - 0.02);
        QCOMPARE(reveal.progress(), 0.0);
        QCOMPARE(reveal.look().offset, QPointF(0, -6));
        QCOMPARE(reveal.look().scale, QSizeF(0.97, 0.97));
        QCOMPARE(reveal.look().anchor, QPointF(0.5, 0));  // it grows about its top
        motion.clock.advance(0.06);
        QVERIFY(reveal.progress() > 0);
        motion.clock.advance(1);
        QCOMPARE(reveal.progress(), 1.0);
        QCOMPARE(reveal.look().opacity, 1.0);
        QCOMPARE(reveal.look().offset, QPointF());
        QCOMPARE(reveal.look().scale, QSizeF(1, 1));
    }

    void goesAtOnceAndQuickly() {
        test::ManualMotion motion;
        Reveal reveal(motion.animator, 3);
        // Shown without motion first, so that the hiding starts from a progress of 1.
        reveal.setShown(true, true);
        reveal.setShown(false, false);
        motion.clock.advance(0.02);
        QVERIFY(reveal.progress() < 1);  // no delay when going
        motion.clock.advance(0.09);
        QCOMPARE(reveal.progress(), 0.0);  // gone within 0.08 s and a frame
    }

    void underReducedMotionItOnlyFades() {
        test::ManualMotion motion;
        // Set before the reveal is built, because its look is read before anything is shown.
        motion.reduced = true;
        Reveal reveal(motion.animator, 2);
        QCOMPARE(reveal.look().offset, QPointF());
        QCOMPARE(reveal.look().scale, QSizeF(1, 1));
        reveal.setShown(true, false);
        // Order 2 would normally wait 0.16 s, so progress at 0.05 s means that the delay is
        // dropped.
        motion.clock.advance(0.05);
        QVERIFY(reveal.progress() > 0);  // no stagger
        QVERIFY(reveal.progress() < 1);
        QCOMPARE(reveal.look().offset, QPointF());
        QCOMPARE(reveal.look().scale, QSizeF(1, 1));
        motion.clock.advance(0.09);
        QCOMPARE(reveal.progress(), 1.0);
    }

    void instantSwitchesWithoutAnyMotion() {
        test::ManualMotion motion;
        Reveal reveal(motion.animator, 2);
        int settled = 0;
        connect(&reveal, &Reveal::settled, this, [&settled] { ++settled; });
        reveal.setShown(true, true);
        QCOMPARE(reveal.progress(), 1.0);
        QVERIFY(!reveal.isMoving());
        // A switch without motion reports settled too. Cutting the hiding short below adds one
        // more, not two.
        QCOMPARE(settled, 1);
        reveal.setShown(false, false);
        motion.clock.advance(0.03);
        reveal.setShown(false, true);  // cuts a running motion short
        QCOMPARE(reveal.progress(), 0.0);
        QVERIFY(!motion.animator.isAnimating());
        QCOMPARE(settled, 2);
    }
};

KELTO_TEST(RevealTest)
#include "RevealTest.moc"
