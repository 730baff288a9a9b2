#include "model/notchview/NotchShape.h"
#include "model/panel/NotchMetrics.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// The points the outline passes through: where it starts, where each line
// and each curve ends; a segment of no length is none.
QList<QPointF> corners(const QPainterPath& path) {
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        QPointF point = element;
        if (element.isCurveTo()) {
            point = path.elementAt(i + 2);
            i += 2;
        }
        if (points.isEmpty() || points.last() != point)
            points.append(point);
    }
    return points;
}

NotchShape attachedShape(qreal top, qreal bottom, NotchEdge edge = NotchEdge::Top) {
    NotchShape shape;
    shape.topRadius = top;
    shape.bottomRadius = bottom;
    shape.edge = edge;
    return shape;
}

}  // namespace

class NotchShapeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void radiiFollowTheState_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("bottom");
        QTest::newRow("attached, closed") << false << false << 6.0 << 14.0;
        QTest::newRow("attached, open") << true << false << 12.0 << 22.0;
        QTest::newRow("floating, closed: a capsule") << false << true << 15.0 << 15.0;
        QTest::newRow("floating, open") << true << true << 22.0 << 22.0;
    }
    void radiiFollowTheState() {
        QFETCH(bool, open);
        QFETCH(bool, floating);
        NotchMetrics metrics;
        metrics.height = 30;
        metrics.floating = floating;
        const NotchShape shape = NotchShape::forState(open, metrics, NotchEdge::Bottom);
        QTEST(shape.topRadius, "top");
        QTEST(shape.bottomRadius, "bottom");
        QCOMPARE(shape.floating, floating);
        QCOMPARE(shape.edge, NotchEdge::Bottom);
    }

    // The flares bend from the edge into the sides, the corners round off
    // the far side; radii that do not fit are cut, so a short band loses its
    // straight sides instead of crossing itself.
    void attachedOutlinePassesThroughItsCorners_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("bottom");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("open card") << QRectF(0, 0, 200, 40) << 12.0 << 22.0
                                   << QList<QPointF>{{0, 0},    {12, 12},  {12, 18}, {34, 40},
                                                     {166, 40}, {188, 18}, {188, 12}, {200, 0}, {0, 0}};
        QTest::newRow("moved rectangle") << QRectF(10, 5, 100, 30) << 6.0 << 14.0
                                         << QList<QPointF>{{10, 5},  {16, 11}, {16, 21}, {30, 35},
                                                           {90, 35}, {104, 21}, {104, 11}, {110, 5}, {10, 5}};
        QTest::newRow("band shallower than its radii") << QRectF(0, 0, 20, 8) << 12.0 << 22.0
                                                       << QList<QPointF>{{0, 0}, {8, 8}, {12, 8}, {20, 0}, {0, 0}};
        QTest::newRow("narrower than both flares") << QRectF(0, 0, 10, 40) << 12.0 << 22.0
                                                   << QList<QPointF>{{0, 0}, {5, 5}, {5, 40}, {5, 5}, {10, 0}, {0, 0}};
    }
    void attachedOutlinePassesThroughItsCorners() {
        QFETCH(QRectF, rect);
        QFETCH(qreal, top);
        QFETCH(qreal, bottom);
        QTEST(corners(attachedShape(top, bottom).attached(rect)), "points");
    }

    // Whatever the edge, the flares sit on it: the outline's first point and
    // the end of its right flare lie on the screen edge, and the outline
    // fills the rectangle it was made for.
    void flaresSitOnTheEdge_data() {
        QTest::addColumn<NotchEdge>("edge");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("flareEnd");
        QTest::addColumn<QPointF>("inside");
        QTest::newRow("top") << NotchEdge::Top << QRectF(10, 0, 200, 40) << QPointF(10, 0) << QPointF(210, 0)
                             << QPointF(110, 1);
        QTest::newRow("bottom") << NotchEdge::Bottom << QRectF(10, 20, 200, 40) << QPointF(10, 60)
                                << QPointF(210, 60) << QPointF(110, 59);
        QTest::newRow("leading") << NotchEdge::Leading << QRectF(0, 10, 40, 200) << QPointF(0, 10)
                                 << QPointF(0, 210) << QPointF(1, 110);
        QTest::newRow("trailing") << NotchEdge::Trailing << QRectF(60, 10, 40, 200) << QPointF(100, 10)
                                  << QPointF(100, 210) << QPointF(99, 110);
    }
    void flaresSitOnTheEdge() {
        QFETCH(NotchEdge, edge);
        QFETCH(QRectF, rect);
        QFETCH(QPointF, inside);
        const QPainterPath path = attachedShape(12, 22, edge).path(rect);
        const QList<QPointF> points = corners(path);
        QTEST(points.first(), "start");
        QTEST(points.at(points.size() - 2), "flareEnd");
        QCOMPARE(path.boundingRect(), rect);
        QVERIFY(path.contains(inside));
        // The corners away from the edge are rounded off: the far corner of
        // the rectangle lies outside.
        const QPointF farCorner = edge == NotchEdge::Top        ? rect.bottomLeft() + QPointF(0.5, -0.5)
                                  : edge == NotchEdge::Bottom   ? rect.topLeft() + QPointF(0.5, 0.5)
                                  : edge == NotchEdge::Leading  ? rect.topRight() + QPointF(-0.5, 0.5)
                                                                : rect.topLeft() + QPointF(0.5, 0.5);
        QVERIFY(!path.contains(farCorner));
    }

    void floatingIsARoundedRectangle() {
        NotchShape island;
        island.floating = true;
        island.topRadius = island.bottomRadius = 15;
        const QRectF band(100, 8, 180, 30);
        const QPainterPath path = island.path(band);
        QCOMPARE(path.boundingRect(), band);
        QVERIFY(path.contains(band.center()));
        QVERIFY(!path.contains(band.topLeft() + QPointF(1, 1)));
        // A capsule: the ends are half circles of the band's height.
        QVERIFY(path.contains(QPointF(band.left() + 1, band.center().y())));
        QVERIFY(!path.contains(QPointF(band.left() + 4, band.top() + 1)));
    }
};

KELTO_TEST(NotchShapeTest)
#include "NotchShapeTest.moc"
