/*
 * Tests the action bar under the shelf: which row it shows for a given shelf state, and what a
 * click on a chip causes. ActionsRig builds a real NotchShelf with files in a test home and puts
 * the bar on top of it. File actions and cancelling go to recording callbacks, while removing,
 * emptying and the tile size act on the shelf or the defaults themselves. Time comes from a manual
 * clock, so notices expire without waiting. Tests change the shelf's state and then read the bar's
 * row, text and chips.
 */
#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/shelf/NotchShelf.h"
#include "platform/fake/FakePasteboard.h"
#include "support/ManualMotion.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/kit/CardSizeSwitch.h"
#include "ui/shelf/ShelfActions.h"
#include "ui/shelf/ShelfChip.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// A shelf holding `names` (the first in front) and its action bar; the
// shelf records the actions it is asked to run.
struct ActionsRig {
    test::TestHome home;
    test::ManualMotion motion;
    // Takes its path from home, which must stay declared before it because members are initialised
    // in declaration order.
    Defaults defaults{home.path("defaults.json"), test::plainCommandLine};
    FakePasteboard pasteboard;
    WorkPool pool{QStringLiteral("rig"), 1};
    std::unique_ptr<NotchShelf> shelf;
    std::unique_ptr<ShelfActions> bar;
    // One entry for each action run, with the file names in the order the shelf handed them over.
    QList<std::pair<FileAction, QStringList>> performed;
    int cancelled = 0;

    explicit ActionsRig(const QStringList& names) {
        shelf = std::make_unique<NotchShelf>(home.dataHome() + QStringLiteral("/kelto/Ablage"), defaults,
                                             motion.clock, pasteboard, pool);
        shelf->setThrowAway([](const QString& path) { QFile::remove(path); });
        shelf->setCapacityOverride(100);
        // Files are added from last to first, one at a time, each finished before the next,
        // because a new file goes to the front. For {"a.png", "b.txt"}, b.txt goes in first and
        // a.png ends up at index 0.
        for (auto name = names.crbegin(); name != names.crend(); ++name) {
            home.writeFile("in/" + *name, "no picture inside");
            shelf->add({home.path("in/" + *name)});
            test::finishWork(pool);
        }
        // Stands in for the real file actions: it notes the request, reports success and leaves
        // the files and the shelf as they are.
        shelf->perform = [this](FileAction action, const QList<ShelfItem>& items) {
            QStringList files;
            for (const ShelfItem& item : items)
                files << item.fileName();
            performed.append({action, files});
            return true;
        };
        shelf->cancelAction = [this] { ++cancelled; };
        bar = std::make_unique<ShelfActions>(*shelf, defaults, motion.animator);
        bar->resize(472, 20);
        bar->show();
    }
    ~ActionsRig() {
        // The bar was built on the shelf, so it goes first. The pool is drained last, while the
        // home directory and the defaults still exist, since members are destroyed only after this
        // body.
        bar.reset();
        shelf.reset();
        pool.drain();
    }

    // Turns positions into item ids, which is what the selection holds. A QSet has no order, so
    // {2, 0} and {0, 2} give the same selection. Each index must lie within the shelf's items.
    void select(std::initializer_list<int> indexes) {
        QSet<QUuid> ids;
        for (const int index : indexes)
            ids.insert(shelf->items().at(index).id);
        shelf->state().setSelection(ids);
    }
    // Each chip as its title, or "(help)" for a chip shown as a symbol.
    QStringList chips() const {
        QStringList shown;
        for (const ShelfChip* chip : bar->chips())
            shown << (chip->title().isEmpty() ? "(" + chip->accessibleName() + ")" : chip->title());
        return shown;
    }
    // Finds a chip by the text chips() gives it, relying on both lists having the same order. The
    // result is null when the current row has no such chip. Tests ask again for each click, so
    // they do not hold a chip across a change of row.
    ShelfChip* chip(const QString& shown) const {
        const QStringList all = chips();
        return all.contains(shown) ? bar->chips().at(all.indexOf(shown)) : nullptr;
    }
};

}  // namespace

// The shelf's action bar: which row it shows, and what its chips do.
class ShelfActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("chips");
        // The image row shows the four formats by title and the other three actions as symbols,
        // listed here by their accessible names in parentheses.
        const QStringList imageChips{"JPEG", "PNG", "HEIC", "PDF", "(Teilen)", "(Weitere Aktionen)", "(Entfernen)"};
        QTest::newRow("progress wins over the selection")
            << QStringList{"a.png"} << QList<int>{0} << "Erstelle PDF …" << "" << int(ShelfActions::Row::Progress)
            << "Erstelle PDF …" << QStringList{"Abbrechen"};
        // A notice also goes before a selection: a.png is selected, yet the row has no chips.
        QTest::newRow("notice") << QStringList{"a.png"} << QList<int>{0} << "" << "1 neue Datei"
                                << int(ShelfActions::Row::Notice) << "1 neue Datei" << QStringList{};
        QTest::newRow("images by their names, whatever they hold")
            << QStringList{"a.png", "b.JPG", "c.heic"} << QList<int>{0, 2} << "" << ""
            << int(ShelfActions::Row::ImageSelection) << "" << imageChips;
        // One c.txt beside two images is enough to leave the image row for the general one, which
        // counts the files and writes its actions out.
        QTest::newRow("mixed selection") << QStringList{"a.png", "b.png", "c.txt"} << QList<int>{0, 1, 2} << "" << ""
                                         << int(ShelfActions::Row::Selection) << "3 ausgewählt"
                                         << QStringList{"Teilen", "Aktionen", "Entfernen"};
        QTest::newRow("nothing selected") << QStringList{"a.png"} << QList<int>{} << "" << ""
                                          << int(ShelfActions::Row::Idle) << "" << QStringList{"Ablage leeren"};
    }
    void rows() {
        QFETCH(QStringList, files);
        QFETCH(QList<int>, selected);
        QFETCH(QString, working);
        QFETCH(QString, notice);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QStringList, chips);
        ActionsRig rig(files);
        QSet<QUuid> ids;
        for (const int index : selected)
            ids.insert(rig.shelf->items().at(index).id);
        rig.shelf->state().setSelection(ids);
        // An empty string in the table means that this state is not set at all. The selection is
        // already in place here, so the progress and notice rows have something to win over.
        if (!working.isEmpty())
            rig.shelf->state().setWorking(working);
        if (!notice.isEmpty())
            rig.shelf->show(notice);
        QCOMPARE(int(rig.bar->row()), row);
        QCOMPARE(rig.bar->text(), text);
        QCOMPARE(rig.chips(), chips);
    }

    // After a run the summary shows for its 4 seconds, then the selection
    // comes back; a selection whose ids match no item still counts them.
    void theSummaryGivesWayToTheSelection() {
        ActionsRig rig({"a.png", "b.txt"});
        rig.select({0, 1});
        rig.shelf->state().setWorking(QString("Komprimiere …"));
        // The cancel chip only reaches the counting callback here, so the running state has to be
        // cleared by hand below.
        rig.chip("Abbrechen")->click();
        QCOMPARE(rig.cancelled, 1);
        rig.shelf->state().setWorking(std::nullopt);
        rig.shelf->show("Abgebrochen");
        QCOMPARE(rig.bar->row(), ShelfActions::Row::Notice);
        // Moves the manual clock just past the notice's time; nothing really waits.
        rig.motion.clock.advance(NotchShelf::noticeSeconds + 0.1);
        QCOMPARE(rig.bar->text(), "2 ausgewählt");
        rig.shelf->state().setSelection({QUuid::createUuid()});
        QCOMPARE(rig.bar->text(), "1 ausgewählt");
    }

    void chipsActOnTheSelection() {
        ActionsRig rig({"a.png", "b.png", "c.png"});
        // Selected back to front, yet the action below receives a.png before c.png: the files
        // follow the shelf's order, not the order of selection.
        rig.select({2, 0});
        rig.chip("PNG")->click();
        // The recorded PNG action changed nothing, so the same two files are still selected and
        // the image row is still there.
        rig.chip("PDF")->click();
        QCOMPARE(rig.performed.size(), 2);
        QCOMPARE(rig.performed.at(0).first, FileAction::Png);
        QCOMPARE(rig.performed.at(0).second, (QStringList{"a.png", "c.png"}));
        QCOMPARE(rig.performed.at(1).first, FileAction::Pdf);
        ShelfChip* remove = rig.chip("(Entfernen)");
        QCOMPARE(remove->toolTip(), "Entfernen");
        QVERIFY(!rig.chip("(Teilen)")->isEnabled());
        // Removing does not depend on the recording callback: a.png and c.png really leave the
        // shelf. Only b.png remains, and with nothing selected the bar returns to its idle row.
        remove->click();
        QCOMPARE(rig.shelf->items().size(), 1);
        QCOMPARE(rig.bar->row(), ShelfActions::Row::Idle);
    }

    void idleRowSwitchesTilesAndEmptiesTheShelf() {
        ActionsRig rig({"a.txt", "b.txt"});
        auto* sizeSwitch = rig.bar->findChild<CardSizeSwitch*>();
        QVERIFY(sizeSwitch && !sizeSwitch->isLarge());
        sizeSwitch->largeSegment().click();
        // Read by its raw key, which pins the name and the spelling that are stored, not just the
        // typed setting.
        QCOMPARE(RawDefaults(rig.defaults).string("notchShelfTileSize"), QString("large"));
        // Looked up again instead of reusing the pointer, so the check holds even if the click
        // made the bar rebuild its row.
        sizeSwitch = rig.bar->findChild<CardSizeSwitch*>();
        QVERIFY(sizeSwitch->isLarge());
        sizeSwitch->smallSegment().click();
        QCOMPARE(RawDefaults(rig.defaults).string("notchShelfTileSize"), QString("normal"));
        // Here the shelf is emptied within the click itself, with no question in between.
        rig.chip("Ablage leeren")->click();
        QVERIFY(rig.shelf->items().isEmpty());
    }
};

KELTO_TEST(ShelfActionsTest)
#include "ShelfActionsTest.moc"
