/*
 * Checks the mark in two forms: its path, by asking which points it contains, and its icon, by
 * reading single pixels of a 36 by 36 image. The icon's points are about twice the path's: the
 * left eye at (7, 6.8) is read at pixel (14, 13).
 */
#include "support/TestRegistry.h"
#include "ui/shell/KeltoMark.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace kelto;

class KeltoMarkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bodyIsFilledAndEyesAreCutOut_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("filled");
        QTest::newRow("top edge inside") << QPointF(9, 2.5) << true;
        QTest::newRow("between the eyes") << QPointF(9, 6) << true;
        QTest::newRow("left eye") << QPointF(7, 6.8) << false;
        QTest::newRow("right eye") << QPointF(11, 6.8) << false;
        QTest::newRow("bottom middle") << QPointF(9, 14) << true;
        QTest::newRow("below the bottom") << QPointF(9, 15) << false;
        // The point (9, 14) at the same height is filled, so only the rounding can leave this one
        // out.
        QTest::newRow("rounded lower left corner") << QPointF(3, 14) << false;
        QTest::newRow("rounded lower right corner") << QPointF(15, 14) << false;
        QTest::newRow("square upper left corner") << QPointF(2.7, 2.2) << true;
        QTest::newRow("above the top") << QPointF(9, 1.5) << false;
    }

    void bodyIsFilledAndEyesAreCutOut() {
        QFETCH(QPointF, point);
        QFETCH(bool, filled);
        QCOMPARE(KeltoMark::path().contains(point), filled);
    }

    void iconIsALightBodyWithDarkEyesAndOutline() {
        const QImage image = KeltoMark::icon().pixmap(36, 36).toImage();
        QVERIFY(image.pixelColor(18, 8).lightnessF() > 0.9);       // body
        QVERIFY(image.pixelColor(14, 13).lightnessF() < 0.15);     // left eye
        // Halved, this is about (9, 1), outside the filled path, so the dark pixel has to come
        // from the outline.
        QVERIFY(image.pixelColor(18, 2).lightnessF() < 0.15);      // outline above the top edge
        // A fully transparent pixel can read as black too, so the lightness alone would not prove
        // an outline.
        QCOMPARE(image.pixelColor(18, 2).alpha(), 255);
        QCOMPARE(image.pixelColor(1, 34).alpha(), 0);              // outside
    }
};

KELTO_TEST(KeltoMarkTest)
#include "KeltoMarkTest.moc"
