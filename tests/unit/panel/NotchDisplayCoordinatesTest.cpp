/*
 * Checks conversions between y-down display coordinates, as Quartz and Qt use them, and the y-up
 * ones of AppKit. A DisplayBounds holds one display in both systems, quartz and frame. The point
 * conversion finds the display holding the point and measures from that display's top edge; fromQt
 * builds the pairs from Qt geometries, taking the first as the primary. The last test joins the
 * two steps.
 */
#include "model/panel/NotchDisplayCoordinates.h"
#include "model/panel/NotchGeometry.h"
#include "support/TestRegistry.h"

#include <QList>
#include <QRectF>
#include <QTest>

using namespace kelto;

namespace {

// Two displays whose y-down and y-up origins are unrelated, so every answer
// shows which display converted it: the primary, and a second one to its
// right that starts 100 pt lower (y down) but 200 pt higher (y up).
const QList<DisplayBounds> twoDisplays{
    {QRectF(0, 0, 1000, 800), QRectF(0, 0, 1000, 800)},
    {QRectF(1000, 100, 500, 400), QRectF(1000, 200, 500, 400)},
};

}  // namespace

class NotchDisplayCoordinatesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void appKitPoint_data() {
        QTest::addColumn<QList<DisplayBounds>>("screens");
        QTest::addColumn<QPointF>("quartz");
        QTest::addColumn<int>("mainIndex");
        QTest::addColumn<QPointF>("expected");

        // 50 pt below the top of an 800 pt high display is 800 - 50 = 750 in y-up points.
        QTest::newRow("on the primary display") << twoDisplays << QPointF(100, 50) << 0 << QPointF(100, 750);
        // The point is 150 - 100 = 50 pt below the display's top, and that top lies at 200 + 400 =
        // 600 in y-up points, so the answer is 550. Flipping about the primary would give 650.
        QTest::newRow("on the second display, in its own frame")
            << twoDisplays << QPointF(1100, 150) << 0 << QPointF(1100, 550);
        // x = 1000 is the right edge of the first display and the left edge of the second. A left
        // edge counts as inside and a right edge does not.
        QTest::newRow("a shared edge belongs to the display beyond it")
            << twoDisplays << QPointF(1000, 150) << 0 << QPointF(1000, 550);
        // The second display ends at y = 500, so no display holds y = 600, and the main one gives
        // 800 - 600 = 200.
        QTest::newRow("on no display: through the main display")
            << twoDisplays << QPointF(1200, 600) << 0 << QPointF(1200, 200);
        // Through the second display the same point is 500 pt below its top: 600 - 500 = 100.
        QTest::newRow("on no display: through a main display other than the first")
            << twoDisplays << QPointF(1200, 600) << 1 << QPointF(1200, 100);
        QTest::newRow("on no display, main out of range: through the first")
            << twoDisplays << QPointF(1200, 600) << 5 << QPointF(1200, 200);
        QTest::newRow("no displays at all: only flipped") << QList<DisplayBounds>() << QPointF(30, 40) << 0
                                                          << QPointF(30, -40);
    }
    void appKitPoint() {
        QFETCH(QList<DisplayBounds>, screens);
        QFETCH(QPointF, quartz);
        QFETCH(int, mainIndex);
        QFETCH(QPointF, expected);
        QCOMPARE(NotchDisplayCoordinates::appKitPoint(quartz, screens, mainIndex), expected);
    }

    void fromQt_data() {
        QTest::addColumn<QList<QRectF>>("geometries");
        QTest::addColumn<QList<QRectF>>("frames");

        QTest::newRow("no displays") << QList<QRectF>() << QList<QRectF>();
        // The primary's bottom edge is the y-up origin, so the monitor's y is 1080 - (-300) - 1024
        // = 356.
        QTest::newRow("a monitor right of the primary, reaching higher")
            << QList{QRectF(0, 0, 1920, 1080), QRectF(1920, -300, 1280, 1024)}
            << QList{QRectF(0, 0, 1920, 1080), QRectF(1920, 356, 1280, 1024)};
        // x is shifted as well, to put the primary at 0: 0 - 1280 = -1280, and y is 1080 - 200 -
        // 1024 = -144.
        QTest::newRow("primary away from Qt's origin, a monitor left and lower")
            << QList{QRectF(1280, 0, 1920, 1080), QRectF(0, 200, 1280, 1024)}
            << QList{QRectF(0, 0, 1920, 1080), QRectF(-1280, -144, 1280, 1024)};
        QTest::newRow("a monitor stacked above the primary")
            << QList{QRectF(0, 1024, 1440, 900), QRectF(0, 0, 1280, 1024)}
            << QList{QRectF(0, 0, 1440, 900), QRectF(0, 900, 1280, 1024)};
    }
    void fromQt() {
        QFETCH(QList<QRectF>, geometries);
        QFETCH(QList<QRectF>, frames);

        const QList<DisplayBounds> screens = NotchDisplayCoordinates::fromQt(geometries);
        // Checked before the loop, which uses the same index for all three lists.
        QCOMPARE(screens.size(), geometries.size());
        for (qsizetype i = 0; i < screens.size(); ++i) {
            QCOMPARE(screens.at(i).quartz, geometries.at(i));
            QCOMPARE(screens.at(i).frame, frames.at(i));
            // The panel places its windows with the inverse conversion.
            QCOMPARE(NotchGeometry::toScreenCoordinates(screens.at(i).frame, geometries.first()), geometries.at(i));
        }
    }

    // With displays taken from Qt, a pointer position converts the same way
    // whichever display holds it: the flip about the primary display.
    void pointOnSecondDisplayFromQt() {
        const QList<DisplayBounds> screens =
            NotchDisplayCoordinates::fromQt({QRectF(1280, 0, 1920, 1080), QRectF(0, 200, 1280, 1024)});
        // No main index is needed, as a display holds each point. Here x is 10 - 1280 = -1270 and
        // y is 1080 - 210 = 870.
        QCOMPARE(NotchDisplayCoordinates::appKitPoint(QPointF(10, 210), screens), QPointF(-1270, 870));
        QCOMPARE(NotchDisplayCoordinates::appKitPoint(QPointF(1380, 50), screens), QPointF(100, 1030));
    }
};

KELTO_TEST(NotchDisplayCoordinatesTest)
#include "NotchDisplayCoordinatesTest.moc"
