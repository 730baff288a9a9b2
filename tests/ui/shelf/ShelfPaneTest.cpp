/*
 * Drives a real shelf and its pane with synthetic mouse events and checks what the pane shows and
 * what the shelf holds afterwards. Each test builds its own rig: files are written to a test home,
 * copied onto the shelf through a work pool, and shown by a pane whose animations run on a
 * hand-driven clock. Clicks go to the grid in its own coordinates, while results are mostly read
 * back from the shelf, whose state holds the selection, the arriving files and the drag. Fades
 * finish only when a test advances the clock, and shelf additions only when the pool's work is
 * finished. Tile positions rest on the pane's fixed size, at which normal tiles stand five to a
 * row.
 */
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/shelf/NotchShelf.h"
#include "model/shelf/ShelfDropState.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/ManualMotion.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/shelf/DropTargets.h"
#include "ui/shelf/DropZone.h"
#include "ui/shelf/ShelfGrid.h"
#include "ui/shelf/ShelfNotice.h"
#include "ui/shelf/ShelfPane.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>
#include <tuple>

using namespace kelto;

namespace {

// A shelf with `count` files named "0.txt", "1.txt", … (the first in front)
// and its pane, 472 x 203 like its widget, on one virtual clock.
struct ShelfRig {
    // Declared first because the defaults below take their path from it while the members are
    // being initialised; it is therefore also destroyed last.
    test::TestHome home;
    // The shelf takes its clock and the pane its animator, so time in both stands still until a
    // test advances it.
    test::ManualMotion motion;
    Defaults defaults{home.path("defaults.json"), test::plainCommandLine};
    FakePasteboard pasteboard;
    FakeWorkspace workspace;
    WorkPool pool{QStringLiteral("rig"), 1};
    std::unique_ptr<NotchShelf> shelf;
    std::unique_ptr<ShelfPane> pane;

    // The tile size is stored before the shelf and the pane exist, so both see it from their first
    // reading.
    explicit ShelfRig(int count, const QString& tileSize = QStringLiteral("normal")) {
        RawDefaults(defaults).set(QStringLiteral("notchShelfTileSize"), tileSize);
        shelf = std::make_unique<NotchShelf>(home.dataHome() + QStringLiteral("/kelto/Ablage"), defaults,
                                             motion.clock, pasteboard, pool);
        // Well above the largest rig in these tests, which has seven files, so that the limit
        // never decides how many tiles there are.
        shelf->setCapacityOverride(100);
        shelf->setWorkspace(&workspace);
        // Files thrown away are deleted outright, so removing a tile leaves the desktop's own
        // trash alone.
        shelf->setThrowAway([](const QString& path) { QFile::remove(path); });
        QStringList files;
        // Counts down because the file added last stands in front. With a count of 3 the order
        // added is 2, 1, 0, and the shelf then reads 0, 1, 2, so an item's index equals the number
        // in its file name.
        for (int index = count - 1; index >= 0; --index) {
            home.writeFile(QStringLiteral("in/%1.txt").arg(index), "x");
            files << home.path(QStringLiteral("in/%1.txt").arg(index));
        }
        for (const QString& file : files) {
            // One file at a time, with the pool's work finished before the next is added. The
            // order on the shelf thus follows the loop and not the way several files of one call
            // would be arranged.
            shelf->add({file});
            test::finishWork(pool);
        }
        pane = std::make_unique<ShelfPane>(*shelf, defaults, motion.animator);
        // The size is fixed before the pane is shown, since tests derive tile centres and free
        // corners from the resulting layout.
        pane->resize(472, 203);
        pane->show();
    }

    // The pane goes before the shelf it was given by reference. The pool is drained last, while
    // the test home and the defaults still exist, as the members themselves are destroyed only
    // after this body.
    ~ShelfRig() {
        pane.reset();
        shelf.reset();
        pool.drain();
    }

    ShelfGrid& grid() const { return pane->grid(); }
    // A reference into the shelf's list, good only until the list changes; a test that removes
    // items and needs one afterwards has to take a copy.
    const ShelfItem& item(int index) const { return shelf->items().at(index); }
    // In the grid's coordinates, which is what the mouse events sent to the grid expect. An id
    // without a frame would give the default rectangle and so the point 0,0 instead of an error.
    QPoint centre(int index) const { return grid().frames().value(item(index).id).center().toPoint(); }
    QSet<QUuid> ids(std::initializer_list<int> indexes) const {
        QSet<QUuid> set;
        for (const int index : indexes)
            set.insert(item(index).id);
        return set;
    }
    QSet<QUuid> selection() const { return shelf->state().selection(); }
    // Moves the virtual clock on by 0.3 s, after which the tests expect the fades between grid and
    // targets to be over.
    void settle() { motion.clock.advance(0.3); }
};

// Separators become a dash, so one comparison covers the grouping of the menu as well as its texts
// and their order.
QStringList entries(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

// Finds an action by its exact text and gives null when there is none; the caller has to know the
// entry exists before triggering it.
QAction* entry(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

}  // namespace

// The shelf page: the grid of tiles or the empty drop area, the notice
// bubble, the drop targets while files are dragged over the notch, and the
// pointer on the tiles (selection, lasso, buttons, menu, opening).
class ShelfPaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theEmptyShelfShowsTheDropAreaAndTheNotice() {
        ShelfRig rig(0);
        QVERIFY(rig.pane->showsEmptyArea());
        QVERIFY(rig.pane->emptyArea().isVisible());
        QVERIFY(!rig.pane->notice().isVisible());

        rig.shelf->show(QStringLiteral("Nothing there"));
        QVERIFY(rig.pane->notice().isVisible());
        QCOMPARE(rig.pane->notice().text(), QStringLiteral("Nothing there"));
        // The bubble has to fit inside the pane, as a child widget is clipped at its parent's
        // edge.
        QVERIFY(rig.pane->notice().geometry().bottom() <= rig.pane->height());

        // A file on its way: its placeholder takes the drop area's place.
        rig.shelf->state().addPending({QStringLiteral("arriving.txt")});
        // An arriving file counts as content although the list of items is still empty, so the
        // pane has to look at both.
        QVERIFY(!rig.pane->showsEmptyArea());
        QVERIFY(!rig.pane->emptyArea().isVisible());
    }

    void aShelfWithItemsShowsNoNoticeBubble() {
        ShelfRig rig(2);
        rig.shelf->show(QStringLiteral("Told"));
        QVERIFY(!rig.pane->showsEmptyArea());
        QVERIFY(!rig.pane->notice().isVisible());
    }

    // While files are dragged over the notch (or the preview is on) the
    // grid fades out and the targets fade in, giving their frames to the
    // drag state; back when the drag has gone.
    void theTargetsReplaceTheGridWhileFilesAreDragged_data() {
        QTest::addColumn<bool>("preview");
        QTest::newRow("a drag") << false;
        QTest::newRow("the developer preview") << true;
    }
    void theTargetsReplaceTheGridWhileFilesAreDragged() {
        QFETCH(bool, preview);
        ShelfRig rig(3);
        ShelfDropState& drop = rig.shelf->state().drop();
        // Every action is accepted here, so which targets appear does not depend on the type of
        // the dragged file.
        drop.accepts = [](FileAction, const QList<QUrl>&) { return true; };
        // The frames are filled in by the pane, so there are none before the targets are shown,
        // even though the drag state already exists.
        QVERIFY(drop.frames().isEmpty());

        if (preview)
            rig.shelf->previewDrop(true, FileAction::Pdf);
        else
            rig.pane->setDropping(true);
        drop.begin({QUrl::fromLocalFile(QStringLiteral("/a.png"))});
        // A second view of the same shelf (a picture of the widget) comes
        // and goes without taking the targets of the first along.
        std::make_unique<ShelfPane>(*rig.shelf, rig.defaults, rig.motion.animator).reset();
        // The second view is already gone at this point. Had its end cleared the shared frames,
        // the checks below would find the map empty.
        rig.settle();

        QVERIFY(rig.pane->targets().shown());
        // The faded grid still lies in the pane, so it must let the mouse through or it would take
        // events meant for the targets.
        QVERIFY(rig.grid().testAttribute(Qt::WA_TransparentForMouseEvents));
        const QMap<FileAction, QRectF> frames = drop.frames();
        // QMap gives its keys in ascending order, so this checks which targets exist and not where
        // they stand in the pane.
        QCOMPARE(frames.keys(), (QList<FileAction>{FileAction::Shrink, FileAction::RecognizeText, FileAction::Pdf,
                                                   FileAction::Zip}));
        const QPointF onZip = frames.value(FileAction::Zip).center();
        // The point comes from the published frame itself, which shows that the frames and the hit
        // test use the same coordinates.
        QCOMPARE(drop.targetAt(onZip), std::optional(FileAction::Zip));
        drop.hover(onZip);
        // The drop zone and the action targets exclude each other: with the pointer on Zip, the
        // zone for plain shelving must not be lit.
        QVERIFY(!rig.pane->targets().zone().lit());

        if (preview)
            rig.shelf->previewDrop(false, std::nullopt);
        else
            rig.pane->setDropping(false);
        rig.settle();
        QVERIFY(!rig.pane->targets().shown());
        QVERIFY(drop.frames().isEmpty());
        // The same point that hit Zip before now hits nothing, so a late drop there cannot start
        // an action.
        QCOMPARE(drop.targetAt(onZip), std::nullopt);
    }

    void theDropAreaCountsTheDraggedFiles() {
        ShelfRig rig(0);
        rig.pane->setDropping(true);
        rig.shelf->state().drop().begin({QUrl::fromLocalFile(QStringLiteral("/a")),
                                         QUrl::fromLocalFile(QStringLiteral("/b")),
                                         QUrl::fromLocalFile(QStringLiteral("/c"))});
        DropZone& zone = rig.pane->targets().zone();
        QCOMPARE(zone.count(), 3);
        // No hover was reported, so the zone is lit by the drag alone; a pointer on an action
        // target is what takes the light away.
        QVERIFY(zone.lit());
        QVERIFY(!zone.accessibleDescription().isEmpty());
        // An empty list stands for no drag, and the description read out to a screen reader has to
        // go with it.
        rig.shelf->state().drop().begin({});
        QVERIFY(zone.accessibleDescription().isEmpty());
    }

    void tilesFollowTheStoredSize_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("columns");
        QTest::newRow("normal") << QStringLiteral("normal") << 5;
        QTest::newRow("large") << QStringLiteral("large") << 3;
        // Stored names are matched with their case, and an unknown one falls back to the normal
        // size with its 5 columns.
        QTest::newRow("Large is no size") << QStringLiteral("Large") << 5;
    }
    void tilesFollowTheStoredSize() {
        QFETCH(QString, stored);
        QFETCH(int, columns);
        ShelfRig rig(6, stored);
        const QHash<QUuid, QRectF> frames = rig.grid().frames();
        // The columns share the whole width of the grid. With six files there is a tile at index 5
        // for normal and at index 3 for large, so both sizes reach a second row.
        QCOMPARE(frames.value(rig.item(0).id).width(), qreal(rig.grid().width()) / columns);
        // The next row starts after `columns` tiles.
        QCOMPARE(frames.value(rig.item(columns).id).left(), 0.0);
        QVERIFY(frames.value(rig.item(columns).id).top() > frames.value(rig.item(0).id).bottom());
    }

    // Plain, Ctrl and Shift clicks on tiles and on empty space.
    void clicksSelect_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("clicked");  // -1: empty space
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("an unselected tile") << QList<int>{0} << 2 << Qt::KeyboardModifiers() << QList<int>{2};
        QTest::newRow("one of three selected") << QList<int>{0, 1, 2} << 1 << Qt::KeyboardModifiers()
                                               << QList<int>{1};
        QTest::newRow("Ctrl adds") << QList<int>{0} << 2 << Qt::KeyboardModifiers(Qt::ControlModifier)
                                   << QList<int>{0, 2};
        QTest::newRow("Ctrl takes away") << QList<int>{0, 2} << 2 << Qt::KeyboardModifiers(Qt::ControlModifier)
                                         << QList<int>{0};
        QTest::newRow("Shift spans from the anchor") << QList<int>{1} << 3 << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                     << QList<int>{1, 2, 3};
        QTest::newRow("empty space clears") << QList<int>{0, 1} << -1 << Qt::KeyboardModifiers() << QList<int>{};
        QTest::newRow("Shift on empty space keeps") << QList<int>{0, 1} << -1
                                                    << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{0, 1};
    }
    void clicksSelect() {
        QFETCH(QList<int>, before);
        QFETCH(int, clicked);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QList<int>, after);
        ShelfRig rig(6);
        for (const int index : before)
            rig.shelf->toggle(rig.item(index));
        // A single tile is chosen once more through selectOnly, as a plain click would do. The
        // Shift row builds on it: with tile 1 chosen, a Shift click on 3 gives 1, 2 and 3.
        if (before.size() == 1)
            rig.shelf->selectOnly(rig.item(before.first()));
        // Six tiles at five to a row leave only one in the second row, at the left, so a point 5
        // pixels in from the bottom right corner is empty space.
        const QPoint at = clicked >= 0 ? rig.centre(clicked) : QPoint(rig.grid().width() - 5, rig.grid().height() - 5);

        QTest::mouseClick(&rig.grid(), Qt::LeftButton, modifiers, at);

        QSet<QUuid> expected;
        for (const int index : after)
            expected.insert(rig.item(index).id);
        QCOMPARE(rig.selection(), expected);
    }

    void aDoubleClickOpensTheClickedFileOrTheSelection() {
        ShelfRig rig(4);
        QTest::mouseDClick(&rig.grid(), Qt::LeftButton, {}, rig.centre(3));
        QCOMPARE(rig.workspace.openedFiles(), QStringList{rig.item(3).path});

        // The clicked tile is part of the selection, so the whole selection opens, in shelf order:
        // 0 before 2, although 2 was clicked. The workspace keeps the file opened earlier at the
        // head of its list.
        rig.shelf->state().setSelection(rig.ids({0, 2}));
        QTest::mouseDClick(&rig.grid(), Qt::LeftButton, {}, rig.centre(2));
        QCOMPARE(rig.workspace.openedFiles(), (QStringList{rig.item(3).path, rig.item(0).path, rig.item(2).path}));
    }

    // A lasso from empty space selects what it touches; with Ctrl it adds
    // to the selection; shrinking it lets tiles go again. A move of exactly
    // 3 points starts nothing.
    void theLassoSelectsWhatItTouches() {
        ShelfRig rig(7);  // a second row of two tiles leaves empty space
        rig.shelf->selectOnly(rig.item(4));
        ShelfGrid& grid = rig.grid();
        const QRectF second = grid.frames().value(rig.item(5).id);
        // Tiles 5 and 6 fill the left of the second row, so its right end is free. Starting 10
        // pixels above the tiles' centre line gives the lasso some height when it is drawn to a
        // centre.
        const QPoint start(grid.width() - 5, int(second.center().y()) - 10);
        QVERIFY(!grid.itemAt(start));

        // Ctrl is given with the press and not with the moves, so the lasso has to remember from
        // its start that it adds to the selection.
        QTest::mousePress(&grid, Qt::LeftButton, Qt::ControlModifier, start);
        QTest::mouseMove(&grid, start + QPoint(-3, 0));
        QVERIFY(!grid.lasso());
        QTest::mouseMove(&grid, rig.centre(6));
        QVERIFY(grid.lasso());
        // From the right edge to the centre of tile 6 the rectangle touches 6 but not yet 5; tile
        // 4, chosen beforehand, stays because of Ctrl.
        QCOMPARE(rig.selection(), rig.ids({4, 6}));
        QTest::mouseMove(&grid, rig.centre(5));
        QCOMPARE(rig.selection(), rig.ids({4, 5, 6}));
        QTest::mouseMove(&grid, rig.centre(6));
        // Tile 5 is let go again while 4 remains: each move works from the selection at the press
        // plus the tiles touched now, and does not pile up what was touched on the way.
        QCOMPARE(rig.selection(), rig.ids({4, 6}));
        QTest::mouseRelease(&grid, Qt::LeftButton, Qt::ControlModifier, rig.centre(6));
        QVERIFY(!grid.lasso());
        QCOMPARE(rig.selection(), rig.ids({4, 6}));

        // Without a modifier the lasso starts from nothing.
        QTest::mousePress(&grid, Qt::LeftButton, {}, start);
        QTest::mouseMove(&grid, rig.centre(5));
        QTest::mouseRelease(&grid, Qt::LeftButton, {}, rig.centre(5));
        // Tile 4 was still selected before this press and is gone now; 5 and 6 are there because
        // the lasso touches both.
        QCOMPARE(rig.selection(), rig.ids({5, 6}));
    }

    // The buttons over the hovered tile act when let go over themselves:
    // remove takes the tile (or the selection it is in), check flips it.
    void theTileButtonsActWhenReleasedOnThem_data() {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("releasedOnIt");
        QTest::addColumn<bool>("inSelection");
        QTest::newRow("remove") << true << true << false;
        QTest::newRow("remove the selection") << true << true << true;
        QTest::newRow("remove, let go elsewhere") << true << false << false;
        QTest::newRow("check") << false << true << false;
        QTest::newRow("check, let go elsewhere") << false << false << false;
    }
    void theTileButtonsActWhenReleasedOnThem() {
        QFETCH(bool, remove);
        QFETCH(bool, releasedOnIt);
        QFETCH(bool, inSelection);
        ShelfRig rig(3);
        if (inSelection)
            rig.shelf->state().setSelection(rig.ids({1, 2}));
        // A copy, because the removal below changes the shelf's list while the id is still needed.
        const ShelfItem hovered = rig.item(1);
        const QRectF tile = rig.grid().frames().value(hovered.id);
        // Two steps: the pointer may already stand where the last test left it.
        QTest::mouseMove(&rig.grid(), tile.center().toPoint() + QPoint(3, 3));
        QTest::mouseMove(&rig.grid(), tile.center().toPoint());
        QCOMPARE(rig.grid().hovered(), std::optional(hovered.id));
        // The spots are worked out with the geometry helper for normal tiles, the size this rig
        // uses by default; with another size the press could miss the button.
        const QRectF spot = remove ? ShelfTileGeometry::removeSpot(tile, ShelfTileSize::Normal)
                                   : ShelfTileGeometry::checkSpot(tile, ShelfTileSize::Normal);
        const QSet<QUuid> before = rig.selection();

        QTest::mousePress(&rig.grid(), Qt::LeftButton, {}, spot.center().toPoint());
        // The other release point lies 2 pixels inside the tile's lower left corner, so the
        // pointer is still over the same tile but off the pressed button, and the press has to
        // come to nothing.
        QTest::mouseRelease(&rig.grid(), Qt::LeftButton, {},
                            releasedOnIt ? spot.center().toPoint() : tile.bottomLeft().toPoint() + QPoint(2, -2));

        if (!releasedOnIt) {
            QCOMPARE(rig.shelf->items().size(), 3);
            QCOMPARE(rig.selection(), before);
        } else if (!remove) {
            QCOMPARE(rig.selection(), QSet<QUuid>{hovered.id});
        } else {
            // Of three files, removing a selection of two leaves 1, and removing the hovered tile
            // alone leaves 2.
            QCOMPARE(rig.shelf->items().size(), inSelection ? 1 : 2);
            // The hovered id must not outlive its tile, or the grid would go on naming an item the
            // shelf no longer has.
            QVERIFY(!rig.grid().hovered());
        }
    }

    // The menu of a tile acts on the tile, or on the selection it is in.
    // A screen reader finds each tile as an element of the grid's list,
    // named by its file and selected with the shelf; a file still arriving
    // says so. The elements follow the shelf as it changes.
    void aScreenReaderListsTheTiles() {
        ShelfRig rig(2);
        rig.shelf->state().setSelection(rig.ids({1}));
        rig.shelf->state().addPending({QStringLiteral("coming.pdf")});
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&rig.grid());
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::List);
        QCOMPARE(grid->childCount(), 3);
        // Expects an index that exists, as it uses the child without asking; a position past the
        // end gives null, which is checked directly further down.
        const auto element = [grid](int index) {
            QAccessibleInterface* tile = grid->child(index);
            return std::tuple(tile->text(QAccessible::Name), tile->role(), bool(tile->state().selected));
        };
        // Arriving files come before the shelved ones, so the pending file is child 0 and the
        // first tile child 1.
        QCOMPARE(element(0), std::tuple(L("%@, wird abgelegt", "coming.pdf"), QAccessible::ListItem, false));
        QCOMPARE(element(1), std::tuple(QStringLiteral("0.txt"), QAccessible::ListItem, false));
        QCOMPARE(element(2), std::tuple(QStringLiteral("1.txt"), QAccessible::ListItem, true));
        // Asking twice gives the same interface object; a new one for each question would also
        // break the lookups by pointer in the next checks.
        QCOMPARE(grid->child(2), grid->child(2));
        QCOMPARE(grid->indexOfChild(grid->child(1)), 1);
        // Accessible rectangles are in screen coordinates, hence the mapping of the tile centres
        // to global points before the comparison.
        const QRect tile = grid->child(1)->rect();
        QVERIFY(tile.contains(rig.grid().mapToGlobal(rig.centre(0))));
        QVERIFY(!tile.contains(rig.grid().mapToGlobal(rig.centre(1))));
        QCOMPARE(grid->childAt(tile.center().x(), tile.center().y()), grid->child(1));

        rig.shelf->state().removePending({QStringLiteral("coming.pdf")});
        QCOMPARE(grid->childCount(), 2);
        // With the placeholder gone the tiles move up by one: what was child 1 is now child 0.
        QCOMPARE(element(0), std::tuple(QStringLiteral("0.txt"), QAccessible::ListItem, false));
        QVERIFY(!grid->child(2));
    }

    void theContextMenuActsOnItsTargets() {
        ShelfRig rig(5);
        // Five tiles fill just the first row, so the corner is empty space, where there is no menu
        // at all.
        QVERIFY(!rig.grid().menuAt(QPointF(rig.grid().width() - 5, rig.grid().height() - 5)));

        std::unique_ptr<QMenu> single = rig.grid().menuAt(rig.centre(4));
        // Asking for the menu selects the tile under the pointer if it was not selected, so that
        // the selection shows what the entries will act on.
        QCOMPARE(rig.selection(), rig.ids({4}));
        QCOMPARE(entries(*single), (QStringList{L("Öffnen"), L("Übersicht"), L("Im Finder zeigen"), L("Kopieren"),
                                                "—", L("Alle auswählen"), "—", L("Entfernen")}));

        rig.shelf->state().setSelection(rig.ids({0, 1, 2, 3}));
        std::unique_ptr<QMenu> several = rig.grid().menuAt(rig.centre(2));
        // Tile 2 is already part of the selection, so all four stay selected and the entries speak
        // of four files.
        QCOMPARE(rig.selection(), rig.ids({0, 1, 2, 3}));
        QAction* copy = entry(*several, L("%lld Dateien kopieren", qint64(4)));
        QVERIFY(copy);
        copy->trigger();
        QCOMPARE(rig.pasteboard.content()->urls().size(), 4);
        rig.shelf->selectOnly(rig.item(4));  // chosen later: still the four
        entry(*several, L("%lld Dateien entfernen", qint64(4)))->trigger();
        // The menu keeps the targets it was built with. Removing those four of five leaves 1; had
        // it followed the later selection of tile 4 alone, 4 would be left.
        QCOMPARE(rig.shelf->items().size(), 1);
    }
};

KELTO_TEST(ShelfPaneTest)
#include "ShelfPaneTest.moc"
