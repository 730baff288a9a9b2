/*
 * Checks the rules behind the pill: how wide it is for a number of pages, which widgets the bubble
 * of a page lists, and which item counts as hovered. The first two are static calculations,
 * checked by tables; the hover state is kept in a PillPeek object, so its test is a sequence of
 * calls whose order matters.
 */
#include "model/notchview/PillBlobContent.h"
#include "model/notchview/PillPeek.h"
#include "model/notchview/PillSize.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

// Pages "p0", "p1", … holding the first `counts[i]` widget kinds each (in
// declared order, which sanitizing would keep: no kind twice across pages
// is needed by the rules under test).
QList<NotchPage> pagesHolding(const QList<int>& counts) {
    const QList<NotchWidget> kinds = allCases<NotchWidget>();
    QList<NotchPage> pages;
    // A count of 0 makes an empty page, and pages share kinds because each takes them from the
    // start of the list.
    for (qsizetype index = 0; index < counts.size(); ++index)
        pages << NotchPage(QStringLiteral("p%1").arg(index), kinds.mid(0, counts.at(index)));
    return pages;
}

}  // namespace

class PillModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theWidthFollowsTheItemsAndTheGear_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("items");
        QTest::addColumn<qreal>("withGear");
        QTest::addColumn<qreal>("withoutGear");
        // Without the gear the width is 8 plus the items: 8 + 2 × 40 = 88. The gear adds one item
        // width and 9 more, 88 + 40 + 9 = 137.
        QTest::newRow("one page and the add item") << 1 << 2 << 137.0 << 88.0;
        QTest::newRow("seven pages: eight items at 40") << 7 << 8 << 377.0 << 328.0;
        // Nine items switch to the narrower 34: 8 + 9 × 34 = 314, and 314 + 34 + 9 = 357 with the
        // gear. Nine pages use up the same nine items, which leaves no room for the add item.
        QTest::newRow("eight pages: nine items at 34") << 8 << 9 << 357.0 << 314.0;
        QTest::newRow("nine pages: no add item") << 9 << 9 << 357.0 << 314.0;
    }
    void theWidthFollowsTheItemsAndTheGear() {
        QFETCH(int, pages);
        QTEST(PillSize::itemCount(pages), "items");
        QTEST(PillSize::width(pages, true), "withGear");
        QTEST(PillSize::width(pages, false), "withoutGear");
    }

    void theBubbleListsTheFurtherWidgets_data() {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("listed");
        QTest::addColumn<qreal>("width");
        QTest::newRow("one widget: its item shows it") << QList<int>{3, 1} << "p1" << 0 << 0.0;
        // A later page lists one widget fewer than it holds. Each listed one takes 16 on top of
        // 14, so three need 14 + 3 × 16 = 62.
        QTest::newRow("later page, four widgets") << QList<int>{1, 4} << "p1" << 3 << 62.0;
        // Five are listed but only three are drawn; the +2 adds 18 to their 62.
        QTest::newRow("later page, six widgets: three and +2") << QList<int>{1, 6} << "p1" << 5 << 80.0;
        QTest::newRow("first page lists its first widget too") << QList<int>{2} << "p0" << 2 << 46.0;
        QTest::newRow("first page with one widget") << QList<int>{1} << "p0" << 0 << 0.0;
        QTest::newRow("empty page") << QList<int>{2, 0} << "p1" << 0 << 0.0;
        QTest::newRow("no such page") << QList<int>{4} << "gone" << 0 << 0.0;
    }
    void theBubbleListsTheFurtherWidgets() {
        QFETCH(QList<int>, counts);
        QFETCH(QString, page);
        QFETCH(int, listed);
        const QList<NotchPage> pages = pagesHolding(counts);
        const QList<NotchWidget> widgets = PillBlobContent::widgets(WidgetOffers(), pages, page);
        QCOMPARE(widgets.size(), listed);
        // Where nothing is listed the width is not compared.
        if (listed > 0)
            QTEST(PillBlobContent::width(widgets.size()), "width");
    }

    void laterPagesLeaveOutTheWidgetTheirItemShows() {
        const QList<NotchPage> pages = pagesHolding({1, 4});
        const WidgetOffers offers;
        // The expected list comes from the page's own reading order, not from the declared order
        // of the kinds, since the first in reading order is the one left out.
        const QList<NotchWidget> order = pages.at(1).readingOrder(offers);
        QCOMPARE(PillBlobContent::widgets(offers, pages, "p1"), order.mid(1));
    }

    void aLateLeaveKeepsTheNeighbourHovered() {
        PillPeek peek;
        QSignalSpy changes(&peek, &PillPeek::hoveredChanged);
        peek.hover("a", true);
        peek.hover("b", true);
        // The leave of the first item arrives after the enter of the second. It must not clear the
        // hover, because that item is no longer the hovered one.
        peek.hover("a", false);
        QCOMPARE(peek.hovered(), std::optional<QString>("b"));
        peek.hover("b", true);
        // Two changes so far, to "a" and to "b"; neither the late leave nor the repeated enter
        // emitted the signal.
        QCOMPARE(changes.size(), 2);
        peek.hover("b", false);
        QCOMPARE(peek.hovered(), std::nullopt);
        QCOMPARE(changes.size(), 3);
    }
};

KELTO_TEST(PillModelTest)
#include "PillModelTest.moc"
