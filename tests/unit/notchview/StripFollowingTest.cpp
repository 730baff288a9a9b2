/*
 * Checks how a strip's offset becomes an extra height and a shown page. The offset divided by the
 * page width gives a position in pages, held within the first and last page; the extra is blended
 * linearly between the two neighbouring pages, while the shown page is the nearest one.
 */
#include "model/notchview/StripFollowing.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <limits>

using namespace kelto;

class StripFollowingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pages 100 wide with extras 44, 140 and −26; the strip moves left
    // (negative offsets) to show pages further right.
    void followsTheStrip_data() {
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<qreal>("pageWidth");
        QTest::addColumn<qreal>("extra");
        QTest::addColumn<int>("shown");
        QTest::newRow("at rest on the first page") << 0.0 << 100.0 << 44.0 << 0;
        // A quarter from 44 to 140: 44 + 0.25 × 96 = 68.
        QTest::newRow("a quarter of the way") << -25.0 << 100.0 << 68.0 << 0;
        QTest::newRow("halfway: the right-hand page") << -50.0 << 100.0 << 92.0 << 1;
        QTest::newRow("at rest on the second page") << -100.0 << 100.0 << 140.0 << 1;
        // Position 1.75: 140 + 0.75 × (−26 − 140) = 15.5, and the nearest page is 2.
        QTest::newRow("towards a shorter page") << -175.0 << 100.0 << 15.5 << 2;
        QTest::newRow("pulled past the last page") << -400.0 << 100.0 << -26.0 << 2;
        QTest::newRow("pulled before the first page") << 60.0 << 100.0 << 44.0 << 0;
        // Without a width there is no position to divide out, so the first page's values are
        // expected.
        QTest::newRow("no page width yet") << -50.0 << 0.0 << 44.0 << 0;
        QTest::newRow("no position") << std::numeric_limits<qreal>::quiet_NaN() << 100.0 << 44.0 << 0;
    }
    void followsTheStrip() {
        QFETCH(qreal, offset);
        QFETCH(qreal, pageWidth);
        const std::optional<StripFollowing> following = StripFollowing::at(offset, pageWidth, {44, 140, -26});
        QVERIFY(following);
        QTEST(following->extra, "extra");
        QTEST(following->shown, "shown");
    }

    void singleAndEmptyStrips() {
        // Position 0.7 would round to page 1, but the only page is 0.
        QCOMPARE(StripFollowing::at(-70, 100, {118}), (StripFollowing{118, 0}));
        QVERIFY(!StripFollowing::at(0, 100, {}));
    }
};

KELTO_TEST(StripFollowingTest)
#include "StripFollowingTest.moc"
