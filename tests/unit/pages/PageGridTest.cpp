/*
 * Checks the page geometry of PageGrid with data-driven Qt tests. A slot ending in _data fills a
 * table, and Qt Test then runs the slot of the same name once per row, where QFETCH reads the
 * columns by the exact name and type they were added with. The helpers turn short page texts into
 * widgets, sizes, spots and cells, and turn results back into text, so a failed row prints a
 * readable layout. The expected strings rest on a grid of six columns and two rows, with spots
 * written as column, then row. Tests share no changing state, so rows and slots can be added or
 * reordered freely.
 */
#include "model/pages/NotchWidget.h"
#include "model/pages/PageGrid.h"
#include "model/pages/WidgetSize.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace kelto;

namespace {

// A page written as text: "timer:large@0,0 music@3,0 calendar:small" lists
// the widgets in order, each with an optional size and an optional spot.
struct PageText {
    // Keeps the written order and repeats, which matter because resolve and filling favour earlier
    // widgets and "timer timer" has to reach filling as two entries.
    QList<NotchWidget> widgets;
    // Holds an entry only for widgets written with a size; the others are left to PageGrid's
    // defaults.
    PageGrid::Sizes sizes;
    PageGrid::Layout spots;
};

// qFatal ends the process, so the dereference is reached only with a value, and a typo in a table
// stops the run instead of testing the wrong widget.
NotchWidget widgetNamed(const QString& name) {
    const auto widget = fromRaw<NotchWidget>(name);
    if (!widget)
        qFatal("no widget named %s", qPrintable(name));
    return *widget;
}

WidgetSize sizeNamed(const QString& name) {
    const auto size = fromRaw<WidgetSize>(name);
    if (!size)
        qFatal("no size named %s", qPrintable(name));
    return *size;
}

// Splits on spaces and matches each part on its own: "timer:large@3,0" captures timer, large, 3
// and 0, while "music" captures the name alone and adds no size or spot. An empty text gives an
// empty page.
PageText pageText(const QString& text) {
    // The anchors make a part with stray characters fail as a whole rather than match halfway.
    // Minus signs are accepted because some rows need spots outside the grid, such as
    // "timer:small@-1,0".
    static const QRegularExpression token(QStringLiteral("^(\\w+)(?::(\\w+))?(?:@(-?\\d+),(-?\\d+))?$"));
    PageText page;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = token.match(part);
        if (!match.hasMatch())
            qFatal("bad page text %s", qPrintable(part));
        const NotchWidget widget = widgetNamed(match.captured(1));
        page.widgets.append(widget);
        // An optional group that took no part in the match must leave no entry, since a missing
        // size or spot means something different from a stored one.
        if (match.hasCaptured(2))
            page.sizes.insert(widget, sizeNamed(match.captured(2)));
        if (match.hasCaptured(3))
            page.spots.insert(widget, {match.captured(3).toInt(), match.captured(4).toInt()});
    }
    return page;
}

// "0,0 1,1"
PageGrid::Cells cellsText(const QString& text) {
    PageGrid::Cells cells;
    // "2,1" becomes column 2, row 1. Spots outside the grid pass through unchanged, which the
    // firstFree row with "6,0 -1,1" relies on.
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        cells.insert({part.section(QLatin1Char(','), 0, 0).toInt(), part.section(QLatin1Char(','), 1, 1).toInt()});
    return cells;
}

QString spotText(GridSpot spot) { return QStringLiteral("%1,%2").arg(spot.col).arg(spot.row); }

// Keeps the order of the list, so a comparison also checks the order in which cells are returned.
QString spotsText(const QList<GridSpot>& spots) {
    QStringList parts;
    for (const GridSpot spot : spots)
        parts.append(spotText(spot));
    return parts.join(QLatin1Char(' '));
}

// A layout as "music@0,0 timer@3,0" (with ":size" when sizes are given),
// ordered by spot.
QString layoutText(const PageGrid::Layout& layout, const PageGrid::Sizes* sizes = nullptr) {
    QList<NotchWidget> widgets = layout.keys();
    // Sorting makes the text independent of the order in which keys() lists the widgets. The
    // expected strings need column before row: timer@2,1 comes before calendar@4,0. The widget
    // value breaks ties, so two widgets on one spot would still print in a fixed order.
    std::sort(widgets.begin(), widgets.end(), [&](NotchWidget a, NotchWidget b) {
        return layout.value(a) != layout.value(b) ? layout.value(a) < layout.value(b) : a < b;
    });
    QStringList parts;
    for (const NotchWidget widget : widgets)
        parts.append(toRaw(widget) + (sizes ? QStringLiteral(":") + toRaw(sizes->value(widget)) : QString()) +
                     QStringLiteral("@") + spotText(layout.value(widget)));
    return parts.join(QLatin1Char(' '));
}

// Deliberately unsorted, so the homeless widgets of resolve are compared in the order they were
// returned.
QString widgetsText(const QList<NotchWidget>& widgets) {
    QStringList names;
    for (const NotchWidget widget : widgets)
        names.append(toRaw(widget));
    return names.join(QLatin1Char(' '));
}

// The offered sizes while no agent provider is shown.
const WidgetOffers noAgents;

}  // namespace

// The geometry of a page: footprints, free room, stored layouts, moves,
// fitting sizes, seams, snapping and placeholders.
class PageGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The start column is 1 rather than 0, so a footprint that ignored its spot would show up.
    void cellsRunColumnByColumn_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("cells");  // at spot (1, 0)
        QTest::newRow("icon") << "icon" << "1,0";
        QTest::newRow("halfSmall") << "halfSmall" << "1,0 2,0";
        QTest::newRow("tallHalf") << "tallHalf" << "1,0 1,1";
        QTest::newRow("small") << "small" << "1,0 1,1 2,0 2,1";
        QTest::newRow("large") << "large" << "1,0 1,1 2,0 2,1 3,0 3,1";
        QTest::newRow("largeMedium") << "largeMedium" << "1,0 1,1 2,0 2,1 3,0 3,1 4,0 4,1";
        // Six columns from column 1 reach column 6, one past the last. The cells are still listed
        // in full: cells does not clip to the grid, and bounds are the concern of isFree.
        QTest::newRow("wideLarge") << "wideLarge" << "1,0 1,1 2,0 2,1 3,0 3,1 4,0 4,1 5,0 5,1 6,0 6,1";
    }

    void cellsRunColumnByColumn() {
        QFETCH(QString, size);
        QFETCH(QString, cells);
        QCOMPARE(spotsText(PageGrid::cells({1, 0}, sizeNamed(size))), cells);
    }

    void isFree_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("free");
        QTest::newRow("empty grid") << 0 << 0 << "wideLarge" << "" << true;
        // Two columns from column 4 cover 4 and 5, the last that exist; the next row starts one
        // further and needs column 6.
        QTest::newRow("last columns") << 4 << 0 << "small" << "" << true;
        QTest::newRow("past the right edge") << 5 << 0 << "small" << "" << false;
        QTest::newRow("two rows from the bottom row") << 0 << 1 << "tallHalf" << "" << false;
        QTest::newRow("one row in the bottom row") << 4 << 1 << "halfSmall" << "" << true;
        QTest::newRow("negative column") << -1 << 0 << "icon" << "" << false;
        QTest::newRow("negative row") << 0 << -1 << "icon" << "" << false;
        // Adding the width of 3 to this column would overflow int, which is undefined behaviour,
        // so the bounds check has to reject it without forming that sum.
        QTest::newRow("far right") << std::numeric_limits<int>::max() << 0 << "large" << "" << false;
        // A small at 1,0 covers 1,0 1,1 2,0 2,1, so the single taken cell 2,1 is enough to block
        // it. The cells in the next row, 3,0 and 0,1, only touch its sides.
        QTest::newRow("one cell taken") << 1 << 0 << "small" << "2,1" << false;
        QTest::newRow("taken cell beside") << 1 << 0 << "small" << "3,0 0,1" << true;
    }

    void isFree() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, size);
        QFETCH(QString, taken);
        QFETCH(bool, free);
        QCOMPARE(PageGrid::isFree({col, row}, sizeNamed(size), cellsText(taken)), free);
    }

    // One-row sizes have two search orders: along the top row while the bottom row is empty, and
    // column by column otherwise. Two-row sizes go column by column.
    void firstFree_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("spot");  // empty for none
        QTest::newRow("icon beside one") << "icon" << "0,0" << "1,0";
        QTest::newRow("icon beside a full column") << "icon" << "0,0 0,1" << "1,0";
        QTest::newRow("flat size in the top row while the bottom is empty") << "halfSmall" << "0,0 1,0" << "2,0";
        // The taken cell 5,1 is far from the result, yet it switches the search to columns: column
        // 0 is tried first, and 0,1 with 1,1 is free, so it wins over the free pair at 2,0.
        QTest::newRow("flat size column by column once the bottom is used") << "halfSmall" << "0,0 1,0 5,1" << "0,1";
        // The bottom row is empty, but only 5,0 is left on top and a halfSmall needs two cells, so
        // the search goes on to the bottom row.
        QTest::newRow("flat size below a full top row") << "halfSmall" << "0,0 1,0 2,0 3,0 4,0" << "0,1";
        QTest::newRow("two-row size column by column") << "tallHalf" << "0,0" << "1,0";
        QTest::newRow("wide on an empty page") << "wideLarge" << "" << "0,0";
        QTest::newRow("wide beside one cell") << "wideLarge" << "5,1" << "";
        // Cells at column 6 or -1 lie outside the grid and must not count as taken, or the
        // wideLarge would find no room.
        QTest::newRow("taken cells outside the grid") << "wideLarge" << "6,0 -1,1" << "0,0";
        QTest::newRow("full page") << "icon" << "0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1 4,0 4,1 5,0 5,1" << "";
    }

    void firstFree() {
        QFETCH(QString, size);
        QFETCH(QString, taken);
        QFETCH(QString, spot);
        const auto found = PageGrid::firstFree(sizeNamed(size), cellsText(taken));
        QCOMPARE(found ? spotText(*found) : QString(), spot);
    }

    // A small timer covers the four cells of columns 0 and 1. Naming it as the exception removes
    // exactly those and leaves the cells of the other two.
    void occupiedLeavesOutTheExceptedWidget() {
        const PageText page = pageText("timer:small@0,0 music:icon@2,1 calendar:tallHalf@5,0");
        const auto sizeOf = [&](NotchWidget widget) { return PageGrid::sizeIn(noAgents, page.sizes, widget); };
        QCOMPARE(PageGrid::occupied(page.spots, sizeOf), cellsText("0,0 0,1 1,0 1,1 2,1 5,0 5,1"));
        QCOMPARE(PageGrid::occupied(page.spots, sizeOf, NotchWidget::Timer), cellsText("2,1 5,0 5,1"));
    }

    void resolve_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("homeless");
        QTest::newRow("no widgets") << "" << "" << "";
        QTest::newRow("stored spots kept") << "timer:large@3,0 music:large@0,0" << "music@0,0 timer@3,0" << "";
        // Timer covers columns 0 to 2 and music asks for 1 to 3. The earlier widget wins, and
        // music goes to the first free spot, column 3.
        QTest::newRow("overlap: the later widget moves")
            << "timer:large@0,0 music:large@1,0" << "timer@0,0 music@3,0" << "";
        // List order decides, not position: music holds columns 1 to 3, leaving column 0 and
        // columns 4 to 5. Timer needs three adjacent columns, so it ends up homeless.
        QTest::newRow("overlap: the earlier widget keeps its spot, the later finds no room")
            << "music:large@1,0 timer:large@0,0" << "music@1,0" << "timer";
        QTest::newRow("negative spot ignored") << "timer:small@-1,0 music:small" << "timer@0,0 music@2,0" << "";
        QTest::newRow("spot leaving the grid ignored") << "timer:large@4,0" << "timer@0,0" << "";
        // Timer at 2,1 uses the bottom row, so music is searched column by column and lands on
        // 0,1. With an empty bottom row it would have gone to 1,0.
        QTest::newRow("stored bottom-row spot turns later flat widgets column-wise")
            << "battery:icon@0,0 timer:halfSmall@2,1 music:halfSmall" << "battery@0,0 music@0,1 timer@2,1" << "";
        // Without written sizes both widgets get their defaults, and the one for shelf leaves no
        // room for timer.
        QTest::newRow("default sizes") << "shelf timer" << "shelf@0,0" << "timer";
        QTest::newRow("beyond twelve cells, homeless in list order")
            << "timer:large music:large calendar:large battery:icon" << "timer@0,0 music@3,0" << "calendar battery";
    }

    // Both halves of the result are compared, so a widget that is dropped from the layout must
    // turn up among the homeless.
    void resolve() {
        QFETCH(QString, page);
        QFETCH(QString, layout);
        QFETCH(QString, homeless);
        const PageText given = pageText(page);
        const PageGrid::Resolved resolved = PageGrid::resolve(noAgents, given.widgets, given.sizes, given.spots);
        QCOMPARE(layoutText(resolved.layout), layout);
        QCOMPARE(widgetsText(resolved.homeless), homeless);
    }

    void place_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("layout");  // "none" when refused
        // The moved widget's old cells count as free for the widgets it pushes, which is what
        // makes a swap possible.
        QTest::newRow("same size swaps") << "timer:large@0,0 music:large@3,0" << "timer" << 3 << 0
                                         << "music@0,0 timer@3,0";
        QTest::newRow("pushed to the nearest free spot")
            << "timer:small@0,0 music:small@2,0 calendar:small@4,0" << "calendar" << 0 << 0
            << "calendar@0,0 music@2,0 timer@4,0";
        // Music would cover columns 1 and 2 and push timer out. Columns 0 and 3 remain free but
        // are not adjacent, so a small has nowhere to go and the whole move is refused.
        QTest::newRow("pushed widget without room refuses the move")
            << "timer:small@0,0 music:small@2,0 calendar:small@4,0" << "music" << 1 << 0 << "none";
        // Battery has no spot yet, so place also brings in newcomers. It pushes music from 0,0 and
        // timer from 1,0. Music goes first because its old spot comes first, and takes 2,0; timer
        // then gets 2,1, nearer to 1,0 than 3,0 is. In list order timer would have taken 2,0.
        QTest::newRow("pushed in the order of their old spots")
            << "timer:icon@1,0 music:icon@0,0 calendar:small@4,0 battery:small" << "battery" << 0 << 0
            << "battery@0,0 music@2,0 timer@2,1 calendar@4,0";
        // A target that does not fit is refused, not clamped to the nearest valid column as
        // nearest does.
        QTest::newRow("leaving the grid") << "timer:large@0,0" << "timer" << 4 << 0 << "none";
        QTest::newRow("negative spot") << "timer:icon@0,0" << "timer" << -1 << 0 << "none";
        QTest::newRow("nothing in the way") << "timer:icon@0,0 music:icon@1,0" << "timer" << 5 << 1
                                            << "music@1,0 timer@5,1";
    }

    void place() {
        QFETCH(QString, page);
        QFETCH(QString, widget);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, layout);
        const PageText given = pageText(page);
        const auto placed = PageGrid::place(noAgents, widgetNamed(widget), {col, row}, given.spots, given.sizes);
        QCOMPARE(placed ? layoutText(*placed) : QStringLiteral("none"), layout);
    }

    void filling_data() {
        QTest::addColumn<QString>("widgets");
        QTest::addColumn<int>("agentCount");
        QTest::addColumn<QString>("arrangement");  // "none" when there is none
        QTest::newRow("two even halves beat an uneven split")
            << "timer music" << 0 << "timer:large@0,0 music:large@3,0";
        // Weather offers no large, so an even split is out. Four columns plus two is equally good
        // either way round, and list order settles who gets the four.
        QTest::newRow("on a full tie the earlier widget keeps the larger size")
            << "weather timer" << 0 << "weather:largeMedium@0,0 timer:small@4,0";
        // The chosen sizes cover 2 + 8 = 10 cells and leave column 5 empty, so filling does not
        // insist on a full page.
        QTest::newRow("then the most two-row widgets") << "agents timer" << 1
                                                       << "agents:tallHalf@0,0 timer:largeMedium@1,0";
        QTest::newRow("agents at every size while several providers show")
            << "agents timer" << 2 << "agents:large@0,0 timer:large@3,0";
        QTest::newRow("two widgets that need the whole page") << "shelf clipboard" << 0 << "none";
        // An empty list yields an arrangement with nothing in it, which prints as "" and is
        // distinct from "none".
        QTest::newRow("no widgets") << "" << 0 << "";
        // A layout holds one spot per widget, so a repeated widget cannot be arranged and is
        // refused.
        QTest::newRow("a widget twice") << "timer timer" << 0 << "none";
        // The smallest footprint is one cell and the page has twelve, so thirteen widgets can
        // never fit.
        QTest::newRow("thirteen widgets")
            << "timer music agents shelf clipboard calendar weather highAlert chat sessions notes reminders system"
            << 0 << "none";
        // Twelve widgets would need one cell each, so a single widget without a one-cell size is
        // enough to rule the page out.
        QTest::newRow("twelve widgets that cannot all fit")
            << "timer music agents calendar weather highAlert sessions reminders system battery notifications notes"
            << 0 << "none";
    }

    void filling() {
        QFETCH(QString, widgets);
        QFETCH(int, agentCount);
        QFETCH(QString, arrangement);
        const auto filled = PageGrid::filling(WidgetOffers(agentCount), pageText(widgets).widgets);
        // The sizes are printed too, because filling chooses them itself.
        QCOMPARE(filled ? layoutText(filled->layout, &filled->sizes) : QStringLiteral("none"), arrangement);
    }

    // Checks properties instead of one exact arrangement. Eleven widgets on twelve cells means ten
    // of one cell and one of two.
    void fillingPlacesElevenWidgetsOnTheWholePage() {
        const QList<NotchWidget> widgets = pageText(
            "timer music agents calendar weather highAlert sessions reminders system battery notifications").widgets;
        const auto filled = PageGrid::filling(noAgents, widgets);
        // QVERIFY returns from the slot on failure, so the dereferences below run only when there
        // is an arrangement.
        QVERIFY(filled);
        QCOMPARE(filled->layout.size(), widgets.size());
        int cells = 0;
        for (const NotchWidget widget : widgets) {
            QVERIFY(noAgents.includes(widget, filled->sizes.value(widget)));
            cells += cellCount(filled->sizes.value(widget));
        }
        QCOMPARE(cells, 12);
        const auto sizeOf = [&](NotchWidget widget) { return filled->sizes.value(widget); };
        // The sizes already add up to 12 cells. Counting 12 distinct occupied cells as well shows
        // that no two widgets overlap, since a shared cell would be counted once.
        QCOMPARE(PageGrid::occupied(filled->layout, sizeOf).size(), 12);
    }

    // A seam needs two widgets that touch side by side, start in the same row and have the same
    // height. The boundary is the column where the right one starts: a large at column 0 gives 3.
    void seams_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("seams");  // "left|right boundary/row/rows", in order
        QTest::newRow("two large") << "timer:large@0,0 music:large@3,0" << "timer|music 3/0/2";
        QTest::newRow("three in a row, by boundary")
            << "calendar:small@4,0 timer:small@0,0 music:small@2,0" << "timer|music 2/0/2, music|calendar 4/0/2";
        // Both seams lie at boundary 2, so the row decides their order, whatever the order of the
        // widgets in the text.
        QTest::newRow("flat pairs in both rows, by row")
            << "calendar:halfSmall@0,1 battery:halfSmall@2,1 timer:halfSmall@0,0 music:halfSmall@2,0"
            << "timer|music 2/0/1, calendar|battery 2/1/1";
        QTest::newRow("offset by a row") << "timer:halfSmall@0,0 music:halfSmall@2,1" << "";
        QTest::newRow("different heights") << "timer:halfSmall@0,0 music:small@2,0" << "";
        QTest::newRow("gap between") << "timer:icon@0,0 music:icon@2,0" << "";
    }

    void seams() {
        QFETCH(QString, page);
        QFETCH(QString, seams);
        const PageText given = pageText(page);
        QStringList found;
        for (const GridSeam& seam : PageGrid::seams(noAgents, given.spots, given.sizes))
            found.append(QStringLiteral("%1|%2 %3/%4/%5")
                             .arg(toRaw(seam.left), toRaw(seam.right))
                             .arg(seam.boundary)
                             .arg(seam.row)
                             .arg(seam.rows));
        QCOMPARE(found.join(QStringLiteral(", ")), seams);
    }

    // A stop is a boundary column at which both widgets have an offered size for the width they
    // would get, while the outer edges of the pair stay put.
    void stops_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("stops");
        // The pair spans six columns, so the stops mean 2 + 4, 3 + 3 and 4 + 2. Boundaries 1 and 5
        // drop out because no size is five columns wide.
        QTest::newRow("two large") << "timer:large@0,0 music:large@3,0" << "timer" << "music" << 2 << "2 3 4";
        // Boundary 3 would need a large weather, which is not offered, so the stops skip from 2 to
        // 4.
        QTest::newRow("left offers no large") << "weather:small@0,0 timer:largeMedium@2,0" << "weather" << "timer"
                                              << 2 << "2 4";
        QTest::newRow("left offers large and up") << "controls:large@0,0 timer:large@3,0" << "controls" << "timer"
                                                  << 2 << "3 4";
        QTest::newRow("one row") << "timer:halfSmall@0,0 music:halfSmall@2,0" << "timer" << "music" << 1 << "2";
        QTest::newRow("widget missing") << "timer:large@0,0" << "timer" << "music" << 2 << "";
        // Music ends at column 2 while timer starts at column 3, so there is no span to divide and
        // the list is empty.
        QTest::newRow("right edge not right of the left column")
            << "timer:icon@3,0 music:icon@1,0" << "timer" << "music" << 1 << "";
        // The spots are 4,000,000,000 columns apart, more than a 32-bit int holds, so the span
        // must not be computed as a plain int difference.
        QTest::newRow("spots far apart") << "timer:icon@-2000000000,0 music:icon@2000000000,0" << "timer" << "music"
                                         << 1 << "";
    }

    void stops() {
        QFETCH(QString, page);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, rows);
        QFETCH(QString, stops);
        const PageText given = pageText(page);
        // Apart from the widgets and the row count the seam is zeroed, so the expected stops have
        // to come from the stored spots and sizes.
        const GridSeam seam{widgetNamed(left), widgetNamed(right), 0, 0, rows};
        QStringList found;
        for (const int stop : PageGrid::stops(noAgents, seam, given.spots, given.sizes))
            found.append(QString::number(stop));
        QCOMPARE(found.join(QLatin1Char(' ')), stops);
    }

    void nearest_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("spot");
        // The rounding rows below put half a step at 40.5 across and 35 down, so a step is 81 by
        // 70. Here 200 / 81 is about 2.5 but just under it, giving column 2; 100 / 70 rounds to
        // row 1, which a two-row size cannot use, so it is held at row 0.
        QTest::newRow("two-row size keeps to row 0") << 200.0 << 100.0 << "small" << "2,0";
        QTest::newRow("left of and above the grid") << -50.0 << -50.0 << "icon" << "0,0";
        // The clamp depends on the size: a large is three columns wide, so its last valid column
        // is 6 - 3 = 3.
        QTest::newRow("far right and below") << 1000.0 << 1000.0 << "large" << "3,0";
        QTest::newRow("halves round up") << 40.5 << 35.0 << "icon" << "1,1";
        QTest::newRow("just under a half") << 40.4 << 34.9 << "icon" << "0,0";
        // Converting NaN to an integer is undefined behaviour, so it must be caught before the
        // conversion; the result is the first spot.
        QTest::newRow("not a number") << std::nan("") << std::nan("") << "icon" << "0,0";
    }

    void nearest() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, size);
        QFETCH(QString, spot);
        QCOMPARE(spotText(PageGrid::nearest({x, y}, sizeNamed(size))), spot);
    }

    void footprintSize_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("size");
        // Three by two is the footprint of a large, as the next row shows for timer. A match
        // counts only if the widget offers that size, so weather gets none.
        QTest::newRow("weather offers no large") << "weather" << 3 << 2 << "";
        QTest::newRow("timer large") << "timer" << 3 << 2 << "large";
        QTest::newRow("keep-awake one column, two rows") << "highAlert" << 1 << 2 << "tallHalf";
        QTest::newRow("no size five wide") << "timer" << 5 << 2 << "";
    }

    void footprintSize() {
        QFETCH(QString, widget);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, size);
        const auto found = PageGrid::footprintSize(noAgents, widgetNamed(widget), width, height);
        QCOMPARE(found ? toRaw(*found) : QString(), size);
    }

    // The blocks cover the free cells without overlap, each with the footprint of an existing
    // size, and are listed by column, then row.
    void emptyBlocks_data() {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("blocks");
        QTest::newRow("empty page") << "" << "wideLarge@0,0";
        // Columns 1 to 5 are free in both rows, but no size is five wide, so they split into four
        // columns and one. Together with 0,1 that is 8 + 2 + 1 = 11 cells.
        QTest::newRow("one corner taken") << "0,0" << "icon@0,1 largeMedium@1,0 tallHalf@5,0";
        // The free cells 2,1 and 3,0 touch only at a corner, so they stay separate icons between
        // the two small blocks.
        QTest::newRow("scattered cells") << "2,0 3,1" << "small@0,0 icon@2,1 icon@3,0 small@4,0";
        QTest::newRow("one pair left") << "0,0 0,1 1,0 1,1 2,0 3,0 4,0 4,1 5,0 5,1" << "halfSmall@2,1";
        QTest::newRow("full page") << "0,0 0,1 1,0 1,1 2,0 2,1 3,0 3,1 4,0 4,1 5,0 5,1" << "";
    }

    void emptyBlocks() {
        QFETCH(QString, taken);
        QFETCH(QString, blocks);
        QStringList found;
        for (const PageGrid::Block& block : PageGrid::emptyBlocks(cellsText(taken)))
            found.append(toRaw(block.size) + QStringLiteral("@") + spotText(block.spot));
        QCOMPARE(found.join(QLatin1Char(' ')), blocks);
    }
};

// The moc output is included below because this Q_OBJECT class is defined in a .cpp file; the
// generated code needs the full class definition above it.
KELTO_TEST(PageGridTest)
#include "PageGridTest.moc"
