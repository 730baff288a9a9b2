/*
 * Checks the geometry by which the notch is placed, drawn and clicked: panel, outline, pill, alert
 * bubble, clip and hit area. The helpers before the class build the inputs in steps, first an edge
 * with fixed metrics, then an open card or an alert on top, and rows change further fields as they
 * need. The panelSize test asks NotchGeometry directly; the others hand their inputs to a
 * NotchLayout and compare what it returns. Expected positions are panel coordinates, in a panel of
 * 600 × 454 on the top and bottom edges and 560 × 494 on the sides, so a change to the panel size
 * moves numbers in several tables.
 */
#include "model/notchview/NotchLayout.h"
#include "model/panel/NotchGeometry.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// A band 86 × 32 along a top or bottom edge, 32 × 86 on a side edge.
NotchMetrics edgeMetrics() {
    NotchMetrics metrics;
    // The height is the band's depth away from the edge. The length of 86 is twice the chin, 2 ×
    // 43.
    metrics.height = 32;
    metrics.chin = 43;
    return metrics;
}

NotchLayoutInputs inputsFor(NotchEdge edge) {
    NotchLayoutInputs inputs;
    inputs.edge = edge;
    inputs.metrics = edgeMetrics();
    // Only the width of the pill is an input. Its height of 36 comes from the layout, as the
    // frames in placementOnEachEdge show.
    inputs.pillWidth = 100;
    return inputs;
}

NotchLayoutInputs openOn(NotchEdge edge) {
    NotchLayoutInputs inputs = inputsFor(edge);
    inputs.expanded = true;
    return inputs;
}

// Sets only that an alert is there. Whether it shows still depends on the edge, the card and a
// file drag, which alertShowing goes through, so a side edge given here yields no bubble.
NotchLayoutInputs alertOn(NotchEdge edge) {
    NotchLayoutInputs inputs = inputsFor(edge);
    inputs.alertPresent = true;
    return inputs;
}

// Counts move-to elements, because a QPainterPath begins each subpath with one; an empty path
// gives 0. It lets hitShape notice a part too many or too few that its probe points would not
// touch.
int subpaths(const QPainterPath& path) {
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo() ? 1 : 0;
    return count;
}

}  // namespace

// QTest carries column values through the meta-type system, so the struct is declared to it before
// the first addColumn. The macro has to stand at global scope, which is why it comes after the
// unnamed namespace.
Q_DECLARE_METATYPE(NotchLayoutInputs)

class NotchLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The panel is sized for the tallest widget kind, whatever the pages hold.
    void panelSize_data() {
        QTest::addColumn<NotchEdge>("edge");
        QTest::addColumn<QList<NotchWidget>>("kinds");
        QTest::addColumn<int>("agents");
        QTest::addColumn<QSizeF>("size");
        // With all kinds the tallest one adds 96 to the base height: 358 + 96 = 454 on horizontal
        // edges, 398 + 96 = 494 on vertical ones. A side panel is 40 narrower and 40 taller than a
        // top one.
        const QList<NotchWidget> all = allCases<NotchWidget>();
        QTest::newRow("top") << NotchEdge::Top << all << 2 << QSizeF(600, 454);
        QTest::newRow("bottom") << NotchEdge::Bottom << all << 2 << QSizeF(600, 454);
        QTest::newRow("leading") << NotchEdge::Leading << all << 2 << QSizeF(560, 494);
        QTest::newRow("trailing") << NotchEdge::Trailing << all << 2 << QSizeF(560, 494);
        QTest::newRow("one agent: the taller kinds still decide") << NotchEdge::Top << all << 1 << QSizeF(600, 454);
        QTest::newRow("no kinds, horizontal") << NotchEdge::Top << QList<NotchWidget>() << 2 << QSizeF(600, 358);
        QTest::newRow("no kinds, vertical") << NotchEdge::Leading << QList<NotchWidget>() << 2 << QSizeF(560, 398);
        // Shelf brings the height to 432, 74 above the base and 22 below the full set. The result
        // thus follows the kinds passed in, not a fixed maximum.
        QTest::newRow("shelf is the tallest") << NotchEdge::Top
                                              << QList<NotchWidget>{NotchWidget::Timer, NotchWidget::Shelf} << 2
                                              << QSizeF(600, 432);
        QTest::newRow("short kinds never go below the common height")
            << NotchEdge::Top << QList<NotchWidget>{NotchWidget::HighAlert, NotchWidget::Agents} << 1
            << QSizeF(600, 358);
    }
    void panelSize() {
        QFETCH(NotchEdge, edge);
        QFETCH(QList<NotchWidget>, kinds);
        QFETCH(int, agents);
        QTEST(NotchGeometry::panelSize(edge, kinds, agents), "size");
    }

    void shapeSize_data() {
        QTest::addColumn<NotchLayoutInputs>("inputs");
        QTest::addColumn<QSizeF>("size");
        // The card measures 520 × 192 on each edge; unlike the closed band it is not turned on its
        // side for the vertical edges.
        for (const NotchEdge edge : allCases<NotchEdge>())
            QTest::addRow("open on %s", qPrintable(toRaw(edge))) << openOn(edge) << QSizeF(520, 192);
        NotchLayoutInputs openDuringDrag = openOn(NotchEdge::Top);
        // With both flags set the open card wins, and the drag adds nothing to its size.
        openDuringDrag.fileDrag = true;
        QTest::newRow("open during a drag: the card") << openDuringDrag << QSizeF(520, 192);
        QTest::newRow("closed on top: resting") << inputsFor(NotchEdge::Top) << QSizeF(86, 32);
        QTest::newRow("closed on leading: resting") << inputsFor(NotchEdge::Leading) << QSizeF(32, 86);
        // A drag enlarges the resting band: 86 + 76 = 162 along the edge and 32 + 30 = 62 away
        // from it.
        NotchLayoutInputs drag = inputsFor(NotchEdge::Bottom);
        drag.fileDrag = true;
        QTest::newRow("drag on bottom: 76 along, 30 across") << drag << QSizeF(162, 62);
        // Streaming into a row stores a copy, so the same variable can be turned to another edge
        // without touching the bottom row above.
        drag.edge = NotchEdge::Trailing;
        QTest::newRow("drag on trailing: 30 across, 76 along") << drag << QSizeF(62, 162);
    }
    void shapeSize() {
        QFETCH(NotchLayoutInputs, inputs);
        QTEST(NotchLayout(inputs).shapeSize(44), "size");
    }

    // The outline is centred along its edge and touches it; the pill sits
    // 8 below the card, except on the bottom edge, where it sits 8 above.
    void placementOnEachEdge_data() {
        QTest::addColumn<NotchEdge>("edge");
        QTest::addColumn<Qt::Alignment>("anchor");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QRectF>("pill");
        // On top, the card starts at (600 − 520) / 2 = 40 and the pill at (600 − 100) / 2 = 250,
        // with its top at 192 + 8 = 200.
        QTest::newRow("top") << NotchEdge::Top << (Qt::AlignTop | Qt::AlignHCenter) << QPointF(40, 0)
                             << QRectF(250, 200, 100, 36);
        // The card ends at the panel's lower edge: 454 − 192 = 262. The pill goes above it, at 262
        // − 8 − 36 = 218.
        QTest::newRow("bottom") << NotchEdge::Bottom << (Qt::AlignBottom | Qt::AlignHCenter) << QPointF(40, 262)
                                << QRectF(250, 218, 100, 36);
        // On a side edge the card is centred vertically, (494 − 192) / 2 = 151, and the pill
        // follows at 151 + 192 + 8 = 351. The pill is centred on the card, not on the panel: 520 /
        // 2 − 50 = 210 here, and 40 more on the trailing edge, where the card starts at 560 − 520
        // = 40.
        QTest::newRow("leading") << NotchEdge::Leading << (Qt::AlignLeft | Qt::AlignVCenter) << QPointF(0, 151)
                                 << QRectF(210, 351, 100, 36);
        QTest::newRow("trailing") << NotchEdge::Trailing << (Qt::AlignRight | Qt::AlignVCenter)
                                  << QPointF(40, 151) << QRectF(250, 351, 100, 36);
    }
    void placementOnEachEdge() {
        QFETCH(NotchEdge, edge);
        const NotchLayout layout(openOn(edge));
        // The layout places whatever size it is given, so this has to be the open size that
        // shapeSize expects for the frames to line up.
        const QSizeF card(520, 192);
        QTEST(layout.anchor(), "anchor");
        QTEST(layout.shapeOrigin(card), "origin");
        QTEST(layout.pillFrame(card), "pill");
    }

    void alertShowing_data() {
        QTest::addColumn<NotchLayoutInputs>("inputs");
        QTest::addColumn<bool>("showing");
        // Something to show is either an alert or the open list. The open card, a file drag and
        // the side edges each suppress it, even where both are set, as in the last row.
        QTest::newRow("alert, closed, top") << alertOn(NotchEdge::Top) << true;
        QTest::newRow("alert, closed, bottom") << alertOn(NotchEdge::Bottom) << true;
        QTest::newRow("no alert") << inputsFor(NotchEdge::Top) << false;
        NotchLayoutInputs list = inputsFor(NotchEdge::Top);
        list.listOpen = true;
        QTest::newRow("only the list open") << list << true;
        NotchLayoutInputs open = alertOn(NotchEdge::Top);
        open.expanded = true;
        QTest::newRow("card open") << open << false;
        NotchLayoutInputs drag = alertOn(NotchEdge::Top);
        drag.fileDrag = true;
        QTest::newRow("file drag") << drag << false;
        QTest::newRow("leading edge") << alertOn(NotchEdge::Leading) << false;
        NotchLayoutInputs listOnSide = alertOn(NotchEdge::Trailing);
        listOnSide.listOpen = true;
        QTest::newRow("list open on the trailing edge") << listOnSide << false;
    }
    void alertShowing() {
        QFETCH(NotchLayoutInputs, inputs);
        QTEST(NotchLayout(inputs).alertShowing(), "showing");
    }

    // The bubble is centred in the panel, 6 below the resting band or, on
    // the bottom edge, 6 above it. The list of mirrored notifications takes
    // its own size and corner whatever the bubble size says.
    void bubbleFrame_data() {
        QTest::addColumn<NotchLayoutInputs>("inputs");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<qreal>("radius");
        // One variable runs through all rows and keeps what earlier rows set, so the order of the
        // assignments matters: the list rows still carry BubbleSize::Large, which proves that the
        // list ignores it.
        NotchLayoutInputs inputs = alertOn(NotchEdge::Top);
        inputs.bubbleSize = BubbleSize::Small;
        // The top is 32 + 6 = 38, and the left side follows from centring: (600 − 240) / 2 = 180.
        // Small and Large scale the Medium width and radius by 2/3 and 3/2, so the radius here is
        // 26 × 2/3 = 52/3.
        QTest::newRow("small") << inputs << QRectF(180, 38, 240, 43) << 52.0 / 3;
        inputs.bubbleSize = BubbleSize::Medium;
        QTest::newRow("medium") << inputs << QRectF(120, 38, 360, 64) << 26.0;
        inputs.bubbleSize = BubbleSize::Large;
        QTest::newRow("large") << inputs << QRectF(30, 38, 540, 96) << 39.0;
        inputs.edge = NotchEdge::Bottom;
        // Measured from the far side of the panel: 454 − 32 − 6 − 96 = 320.
        QTest::newRow("large, above a bottom band") << inputs << QRectF(30, 320, 540, 96) << 39.0;
        inputs.edge = NotchEdge::Top;
        inputs.listOpen = true;
        inputs.mirroredCount = 3;
        // The list has the width and radius of a Medium bubble. Its heights agree with the row
        // heights in MirrorListHeightTest: 96 + 2 × 50 = 196 for three rows.
        QTest::newRow("list of three") << inputs << QRectF(120, 38, 360, 196) << 26.0;
        inputs.mirroredCount = 9;
        QTest::newRow("list of nine, four shown") << inputs << QRectF(120, 38, 360, 264) << 26.0;
        inputs.listShowsAll = true;
        inputs.edge = NotchEdge::Bottom;
        // Nine entries stop at the six-row height of 346, and the top moves up to make room: 454 −
        // 32 − 6 − 346 = 70.
        QTest::newRow("list of nine, all shown, bottom") << inputs << QRectF(120, 70, 360, 346) << 26.0;
    }
    void bubbleFrame() {
        QFETCH(NotchLayoutInputs, inputs);
        const NotchLayout layout(inputs);
        QTEST(layout.bubbleFrame(), "frame");
        QTEST(layout.bubbleCornerRadius(), "radius");
    }

    // The bubble is drawn only in the panel beyond the resting band, so it
    // slides out from under the band: below it on the top edge, above it on
    // the bottom edge.
    void alertLayerClip_data() {
        QTest::addColumn<NotchEdge>("edge");
        QTest::addColumn<QRectF>("clip");
        // The clip leaves out just the band's depth, 454 − 32 = 422. It starts under the band on
        // top and ends where the band begins on the bottom edge.
        QTest::newRow("top") << NotchEdge::Top << QRectF(0, 32, 600, 422);
        QTest::newRow("bottom") << NotchEdge::Bottom << QRectF(0, 0, 600, 422);
    }
    void alertLayerClip() {
        QFETCH(NotchEdge, edge);
        QTEST(NotchLayout(alertOn(edge)).alertLayerClip(), "clip");
    }

    // The hit area is the outline plus what shows beside it, each its own
    // subpath; clicks beside the closed band pass through.
    void hitShape_data() {
        QTest::addColumn<NotchLayoutInputs>("inputs");
        QTest::addColumn<QList<QPointF>>("inside");
        QTest::addColumn<QList<QPointF>>("outside");
        QTest::addColumn<int>("parts");
        // The closed top band spans 257…343 × 0…32.
        QTest::newRow("closed, no bubble") << inputsFor(NotchEdge::Top) << QList<QPointF>{{300, 16}}
                                           << QList<QPointF>{{240, 16}, {360, 16}, {300, 60}} << 1;
        // The card ends at 192 and the pill starts at 200, so (300, 196) falls into the gap, which
        // must let clicks through.
        QTest::newRow("open: card and pill") << openOn(NotchEdge::Top) << QList<QPointF>{{300, 100}, {300, 218}}
                                             << QList<QPointF>{{300, 196}, {20, 100}} << 2;
        // Mirrored: the pill spans 218…254 and the card starts at 262, leaving (300, 258) between
        // them.
        QTest::newRow("open on the bottom edge: pill above")
            << openOn(NotchEdge::Bottom) << QList<QPointF>{{300, 350}, {300, 236}}
            << QList<QPointF>{{300, 258}} << 2;
        // The point (300, 35) lies in the gap of 6 between the band's end at 32 and the bubble's
        // start at 38.
        QTest::newRow("bubble below the band") << alertOn(NotchEdge::Top) << QList<QPointF>{{300, 16}, {300, 70}}
                                               << QList<QPointF>{{300, 35}, {121, 39}} << 2;
        // The side band spans 0…32 × 204…290; a bubble would lie below it.
        QTest::newRow("no bubble on a side edge") << alertOn(NotchEdge::Leading) << QList<QPointF>{{16, 247}}
                                                  << QList<QPointF>{{280, 320}} << 1;
        NotchLayoutInputs island = inputsFor(NotchEdge::Top);
        island.metrics.floating = true;
        // With a radius of 16 the left end is centred on (273, 16). The point (258, 1) is about 21
        // away from that centre and so outside, while (258, 16) is 15 away and inside.
        QTest::newRow("floating closed band: a capsule")
            << island << QList<QPointF>{{258, 16}, {300, 1}} << QList<QPointF>{{258, 1}, {342, 31}} << 1;
    }
    void hitShape() {
        QFETCH(NotchLayoutInputs, inputs);
        QFETCH(QList<QPointF>, inside);
        QFETCH(QList<QPointF>, outside);
        // Given the same 44 as in shapeSize, so the open card has the height checked there.
        const QPainterPath hit = NotchLayout(inputs).hitShape(44);
        // One row probes several points, so a failure prints the point that broke it.
        for (const QPointF& point : inside)
            QVERIFY2(hit.contains(point), qPrintable(QString("(%1, %2)").arg(point.x()).arg(point.y())));
        for (const QPointF& point : outside)
            QVERIFY2(!hit.contains(point), qPrintable(QString("(%1, %2)").arg(point.x()).arg(point.y())));
        QTEST(subpaths(hit), "parts");
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it, at the
// end of the file.
KELTO_TEST(NotchLayoutTest)
#include "NotchLayoutTest.moc"
