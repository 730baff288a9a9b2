/*
 * Pins the height of the mirrored notification list to exact numbers, given a row count and a flag
 * that raises the limit from four rows to six.
 */
#include "model/notchview/MirrorListHeight.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class MirrorListHeightTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void growsWithTheRowsShown_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("all");
        QTest::addColumn<qreal>("height");
        // Zero and negative counts get the height of one row, 96. Each further row adds 50, so
        // four rows take 96 + 3 × 50 = 246.
        QTest::newRow("empty: the notice takes a row") << 0 << false << 96.0;
        QTest::newRow("negative count") << -3 << true << 96.0;
        QTest::newRow("one") << 1 << false << 96.0;
        QTest::newRow("two") << 2 << false << 146.0;
        QTest::newRow("four, all fit") << 4 << false << 246.0;
        // The button adds 18 to the 246 of four rows.
        QTest::newRow("five: four rows and the button") << 5 << false << 264.0;
        QTest::newRow("five, all shown") << 5 << true << 296.0;
        QTest::newRow("six, all shown") << 6 << true << 346.0;
        QTest::newRow("twenty, all shown: six rows") << 20 << true << 346.0;
    }
    void growsWithTheRowsShown() {
        QFETCH(int, count);
        QFETCH(bool, all);
        QTEST(mirrorListHeight(count, all), "height");
    }
};

KELTO_TEST(MirrorListHeightTest)
#include "MirrorListHeightTest.moc"
