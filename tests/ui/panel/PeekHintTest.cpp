/*
 * Checks where the peek hint sits on each notch edge, when its word is drawn, and how it fades and
 * hops. The animations run on a manual clock, so each check reads a chosen moment. Looks are
 * judged by painting the hint on black and measuring the bright area.
 */
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/KitPixels.h"
#include "ui/panel/PeekHint.h"

#include <QTest>

using namespace kelto;

namespace {

QImage painted(const PeekHint& hint, const QRectF& frame) {
    return test::paintedOnBlack(QSize(200, 60), [&](QPainter& painter) { hint.paint(painter, frame); });
}

}  // namespace

class PeekHintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A 200 × 40 outline at (100, 0) with a 32-point resting band.
    void sitsJustBeyondTheRestingBand_data() {
        QTest::addColumn<NotchEdge>("edge");
        QTest::addColumn<QRectF>("frame");
        // The hint is 30 deep and begins where the band ends. At the bottom that gives 40 − 32 −
        // 30 = −22, and on the trailing side 300 − 32 − 30 = 238.
        QTest::newRow("top") << NotchEdge::Top << QRectF(100, 32, 200, 30);
        QTest::newRow("bottom") << NotchEdge::Bottom << QRectF(100, -22, 200, 30);
        QTest::newRow("leading") << NotchEdge::Leading << QRectF(132, 0, 30, 40);
        QTest::newRow("trailing") << NotchEdge::Trailing << QRectF(238, 0, 30, 40);
    }
    void sitsJustBeyondTheRestingBand() {
        QFETCH(NotchEdge, edge);
        QTEST(PeekHint::frame(QRectF(100, 0, 200, 40), edge, 32), "frame");
    }

    void theWordShowsOnlyBesideAHorizontalBand() {
        test::ManualMotion motion;
        PeekHint hint(motion.animator);
        hint.setShown(true);
        // A full second lets the fade-in finish before widths are compared.
        motion.clock.advance(1);
        const QRectF strip(0, 15, 200, 30);
        const int withWord = test::brightArea(painted(hint, strip), 100).width();
        hint.setVertical(true);
        const int symbolOnly = test::brightArea(painted(hint, strip), 100).width();
        QVERIFY2(symbolOnly > 5 && symbolOnly < 20, qPrintable(QString::number(symbolOnly)));
        QVERIFY2(withWord > symbolOnly + 25, qPrintable(QString::number(withWord)));
        hint.setShown(false);
        motion.clock.advance(0.12);
        QCOMPARE(hint.shownLevel(), 0.0);  // gone within 0.1 s
        QVERIFY(test::brightArea(painted(hint, strip), 1).isEmpty());
    }

    // The symbol rises 0.1 s after the hint appears, over 0.1 s, then drops
    // back with a bounce; going away does not cut the hop short.
    void hopsOnceEachTimeItAppears() {
        test::ManualMotion motion;
        PeekHint hint(motion.animator);
        hint.setShown(true);
        motion.clock.advance(0.09);
        QCOMPARE(hint.lift(), 0.0);
        motion.clock.advance(0.05);
        QVERIFY(hint.lift() > 0);
        hint.setShown(false);
        // Now 0.22 s after appearing, just past the 0.2 s at which the rise ends.
        motion.clock.advance(0.08);
        QVERIFY(hint.lift() > 0.9);  // at the top, or just starting to drop
        motion.clock.advance(2);
        QCOMPARE(hint.lift(), 0.0);
        QVERIFY(!motion.animator.isAnimating());
    }

    void noHopUnderReducedMotionNorWhenGoing() {
        test::ManualMotion motion;
        motion.reduced = true;
        PeekHint hint(motion.animator);
        hint.setShown(true);
        // Thirty frames of 16 ms cover 0.48 s, well past the 0.2 s at which a hop would be at its
        // top.
        for (int frame = 0; frame < 30; ++frame) {
            motion.clock.advance(0.016);
            QCOMPARE(hint.lift(), 0.0);
        }
        QCOMPARE(hint.shownLevel(), 1.0);  // it still fades in
        // Lifted before hiding, so a still symbol can now only be due to the hint going away.
        motion.reduced = false;
        hint.setShown(false);
        motion.clock.advance(0.5);
        QCOMPARE(hint.lift(), 0.0);
    }
};

KELTO_TEST(PeekHintTest)
#include "PeekHintTest.moc"
