/*
 * Checks the geometry of the hover zone drawing with worked numbers. The zone test gives a box, a
 * placement and the two fractions of a trigger, and expects a rectangle inside that box. The scale
 * test gives only the resting size and expects the factor that limits the drawing's width.
 */
#include "model/settings/TriggerZoneDrawing.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// Where the hover zone lies in the drawing of the closed notch, and how far
// the drawing is scaled down.
class TriggerZoneDrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zoneLiesAlongTheEdge_data() {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<NotchPlacement>("placement");
        QTest::addColumn<qreal>("span");
        QTest::addColumn<qreal>("depth");
        QTest::addColumn<bool>("wholeNotch");
        QTest::addColumn<QRectF>("zone");
        // The span is a share of the edge and is centred: 150 × 0.5 = 75, starting at (150 - 75) /
        // 2 = 37.5. The depth is 34 × 0.3 = 10.2, measured from the edge.
        QTest::newRow("top") << QSizeF(150, 34) << NotchPlacement::Center << 0.5 << 0.3 << false
                             << QRectF(37.5, 0, 75, 10.2);
        QTest::newRow("bottom, flush with the lower edge")
            << QSizeF(150, 34) << NotchPlacement::Bottom << 0.5 << 0.3 << false << QRectF(37.5, 23.8, 75, 10.2);
        // At the sides the axes swap: the span runs down the height of 150, and the zone starts at
        // x = 34 - 10.2 = 23.8.
        QTest::newRow("right edge") << QSizeF(34, 150) << NotchPlacement::SideRight << 0.5 << 0.3 << false
                                    << QRectF(23.8, 37.5, 10.2, 75);
        QTest::newRow("left edge") << QSizeF(34, 150) << NotchPlacement::SideLeft << 0.5 << 0.3 << false
                                   << QRectF(0, 37.5, 10.2, 75);
        QTest::newRow("whole fractions fill it") << QSizeF(150, 34) << NotchPlacement::BottomLeft << 1.0 << 1.0
                                                 << false << QRectF(0, 0, 150, 34);
        // With wholeNotch set, both fractions of 0.3 are ignored and the zone is the full box.
        QTest::newRow("camera housing: the whole notch")
            << QSizeF(200, 32) << NotchPlacement::Center << 0.3 << 0.3 << true << QRectF(0, 0, 200, 32);
    }
    void zoneLiesAlongTheEdge() {
        QFETCH(QSizeF, box);
        QFETCH(NotchPlacement, placement);
        QFETCH(qreal, span);
        QFETCH(qreal, depth);
        QFETCH(bool, wholeNotch);
        QFETCH(QRectF, zone);
        const QRectF found = TriggerZoneDrawing::zone(box, NotchTrigger{span, depth}, placement, wholeNotch);
        // qFuzzyCompare works relative to the values and is of no use near 0, which x and y can
        // be, so 1 is added to both sides. Width and height are not 0 in these rows.
        QVERIFY2(qFuzzyCompare(found.x() + 1, zone.x() + 1) && qFuzzyCompare(found.y() + 1, zone.y() + 1) &&
                     qFuzzyCompare(found.width(), zone.width()) && qFuzzyCompare(found.height(), zone.height()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(found.x())
                                .arg(found.y())
                                .arg(found.width())
                                .arg(found.height())));
    }

    void drawingIsNeverWiderThan320Points_data() {
        QTest::addColumn<QSizeF>("resting");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("fits") << QSizeF(150, 34) << 1.0;
        // 320 / 400 = 0.8; only the width matters, and smaller drawings are not enlarged.
        QTest::newRow("wide") << QSizeF(400, 34) << 0.8;
        QTest::newRow("a point or less") << QSizeF(1, 34) << 1.0;
        // A width of 0 must not end up as a divisor; the scale stays 1.
        QTest::newRow("nothing") << QSizeF(0, 0) << 1.0;
    }
    void drawingIsNeverWiderThan320Points() {
        QFETCH(QSizeF, resting);
        QFETCH(qreal, scale);
        QCOMPARE(TriggerZoneDrawing::scale(resting), scale);
    }
};

KELTO_TEST(TriggerZoneDrawingTest)
#include "TriggerZoneDrawingTest.moc"
