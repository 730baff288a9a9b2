#include "model/pages/SlotArrangement.h"
#include "support/EditedPages.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>


using namespace kelto;
using kelto::test::describe;
using kelto::test::pagesFrom;

namespace {

using enum NotchWidget;

using Editor = test::EditedPages;

std::optional<NotchWidget> namedKind(const QString& name) {
    return name.isEmpty() ? std::nullopt : fromRaw<NotchWidget>(name);
}

}  // namespace

// The edit session: its lifecycle over the page store, adding and taking off
// widgets, removal marks, and the moves and resizes of the draft.
class PageEditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Switching pages saves the draft; an emptied page goes unless it is the
    // last one; commit removes marked pages; the session's own writes never
    // end it.
    void savingAndCommitting() {
        Editor editor(QStringLiteral("a: timer@0,0 | b: music@0,0 | c: calendar@0,0"));
        editor.begin(QStringLiteral("a"));
        editor.editing.toggle(Timer);
        QCOMPARE(editor.draft(), QStringLiteral("a:"));
        editor.editing.save();
        QCOMPARE(editor.pages(), QStringLiteral("b: music@0,0 | c: calendar@0,0"));
        QVERIFY(!editor.editing.pageId());

        editor.begin(QStringLiteral("b"));
        editor.editing.toggle(Weather);
        editor.editing.toggleRemoval(QStringLiteral("c"));
        editor.editing.save();
        QCOMPARE(editor.pages(), QStringLiteral("b: music:largeMedium@0,0 weather@4,0 | c: calendar@0,0"));
        editor.begin(QStringLiteral("c"));
        editor.editing.commit();
        QCOMPARE(editor.pages(), QStringLiteral("b: music:largeMedium@0,0 weather@4,0"));
        QVERIFY(editor.editing.removing().isEmpty());

        // The only page stays even when emptied; a marked page under edit is
        // saved, then removed.
        editor.begin(QStringLiteral("b"));
        editor.editing.toggle(Music);
        editor.editing.toggle(Weather);
        editor.editing.save();
        QCOMPARE(editor.pages(), QStringLiteral("b:"));
    }

    // Cancel drops the draft, removes a page made for the edit, unmarks, and
    // puts back the order, the open side places and the pages the session
    // removed along the way.
    void cancelling() {
        Editor editor(QStringLiteral("a: timer@0,0 | b: music@0,0 | c: calendar@0,0"));
        SlotArrangement::set(NotchSlot::Weather, NotchSlotPlace::OpenLeft, editor.defaults);
        editor.begin(QStringLiteral("a"));
        SlotArrangement::swap(NotchSlotPlace::OpenLeft, NotchSlotPlace::OpenRight, editor.defaults);
        SlotArrangement::set(NotchSlot::Clock, NotchSlotPlace::ClosedLeft, editor.defaults);
        editor.store->move(QStringLiteral("c"), -2);
        QVERIFY(editor.editing.move(Timer, QStringLiteral("b")));
        QCOMPARE(editor.pages(), QStringLiteral("c: calendar@0,0 | b: music@0,0 timer@3,0"));
        QCOMPARE(editor.editing.pageId(), QStringLiteral("b"));
        editor.editing.toggleRemoval(QStringLiteral("c"));
        editor.editing.cancel();

        QCOMPARE(editor.pages(), QStringLiteral("a: timer@0,0 | b: music@0,0 | c: calendar@0,0"));
        QVERIFY(editor.editing.removing().isEmpty());
        QCOMPARE(SlotArrangement::content(NotchSlotPlace::OpenLeft, editor.defaults), NotchSlot::Weather);
        QCOMPARE(SlotArrangement::content(NotchSlotPlace::OpenRight, editor.defaults), NotchSlot::Battery);
        // The closed places are not the editor's to put back.
        QCOMPARE(SlotArrangement::content(NotchSlotPlace::ClosedLeft, editor.defaults), NotchSlot::Clock);

        // Cancelling with no page under edit changes nothing, marks included.
        editor.begin(QStringLiteral("a"));
        editor.editing.toggleRemoval(QStringLiteral("b"));
        editor.editing.save();
        editor.editing.cancel();
        QCOMPARE(editor.editing.removing(), QSet<QString>{QStringLiteral("b")});
        editor.editing.commit();

        // A page added for the edit goes again; one made by a move stays.
        const QString added = *editor.store->add();
        editor.begin(added, true);
        editor.editing.cancel();
        QCOMPARE(editor.pages(), QStringLiteral("a: timer@0,0 | c: calendar@0,0"));
        editor.begin(QStringLiteral("a"));
        editor.editing.toggle(Music);
        const std::optional<QString> made = editor.editing.moveToNewPage(Timer);
        QVERIFY(made);
        editor.editing.cancel();
        QCOMPARE(editor.pages(),
                 QStringLiteral("a: music:wideLarge@0,0 | c: calendar@0,0 | %1: timer:wideLarge@0,0").arg(*made));
    }

    // A change under the edit by another writer: spots alone keep it;
    // widgets, sizes or the page vanishing end it without restoring.
    void endingWhenTheStoreChanges() {
        Editor editor(QStringLiteral("a: timer@0,0 music@3,0 | b: calendar@0,0"));
        editor.begin(QStringLiteral("a"));
        editor.editing.toggleRemoval(QStringLiteral("b"));
        editor.store->replace(pagesFrom(QStringLiteral("a: timer@3,0 music@0,0 | b: calendar@0,0")));
        QCOMPARE(editor.editing.pageId(), QStringLiteral("a"));
        editor.store->replace(pagesFrom(QStringLiteral("a: timer:small@0,0 music@2,0 | b: calendar@0,0")));
        QVERIFY(!editor.editing.pageId());
        QVERIFY(editor.editing.removing().isEmpty());
    }

    void toggling_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("area");  // "col,row,size" selected first, or empty
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("fits");

        QTest::newRow("adding refits the page") << "a: timer@0,0 music@3,0" << "" << "calendar"
                                                << "a: timer:small@0,0 music:small@2,0 calendar:small@4,0" << true;
        QTest::newRow("taking off refits") << "a: timer:small@0,0 music:small@2,0 calendar:small@4,0" << ""
                                           << "calendar" << "a: timer@0,0 music@3,0" << true;
        QTest::newRow("a widget on another page stays there")
            << "a: timer@0,0 | b: music@0,0" << "" << "music" << "a: timer@0,0" << false;
        QTest::newRow("a full page takes nothing more")
            << "a: shelf@0,0" << "" << "clipboard" << "a: shelf@0,0" << false;
        QTest::newRow("an icon block takes an icon")
            << "a: timer@0,0" << "3,0,icon" << "highAlert" << "a: timer@0,0 highAlert@3,0" << true;
        QTest::newRow("the largest offered size inside the block")
            << "a: timer@0,0" << "3,0,large" << "weather" << "a: timer@0,0 weather@3,0" << true;
        QTest::newRow("no offered size inside the block: the default where there is room")
            << "a: timer@0,0" << "3,0,icon" << "notes" << "a: timer@0,0 notes@3,0" << true;
        QTest::newRow("no room at the default: the last offered size that has room")
            << "a: timer@0,0" << "3,0,icon" << "controls" << "a: timer@0,0 controls:large@3,0" << true;
    }

    void toggling() {
        QFETCH(QString, pages);
        QFETCH(QString, area);
        QFETCH(QString, widget);
        Editor editor(pages);
        editor.begin(QStringLiteral("a"));
        const NotchWidget kind = *namedKind(widget);
        QTEST(editor.editing.fits(kind), "fits");
        if (!area.isEmpty()) {
            const QStringList parts = area.split(u',');
            editor.editing.select(PageGrid::Block{{parts[0].toInt(), parts[1].toInt()},
                                                  *fromRaw<WidgetSize>(parts[2])});
        }
        editor.editing.toggle(kind);
        QTEST(editor.draft(), "draft");
    }

    // The selection toggles; taking off the selected widget clears it,
    // taking off another keeps it.
    void selecting() {
        Editor editor(QStringLiteral("a: timer@0,0 music@3,0"));
        editor.begin(QStringLiteral("a"));
        editor.editing.select(Timer);
        editor.editing.select(Timer);
        QVERIFY(!editor.editing.selection());
        editor.editing.select(Timer);
        editor.editing.toggle(Music);
        QCOMPARE(editor.editing.selection(), PageEditing::Selection(Timer));
        editor.editing.toggle(Timer);
        QVERIFY(!editor.editing.selection());
    }

    // One page always remains: with three pages and one marked, a second
    // may be marked but not a third; a marked page may always be unmarked.
    void markingForRemoval() {
        Editor editor(QStringLiteral("a: timer@0,0 | b: music@0,0 | c: calendar@0,0"));
        editor.begin(QStringLiteral("a"));
        editor.editing.toggleRemoval(QStringLiteral("a"));
        QVERIFY(editor.editing.deleting());
        QVERIFY(editor.editing.canRemove(QStringLiteral("b")));
        editor.editing.toggleRemoval(QStringLiteral("b"));
        QVERIFY(!editor.editing.canRemove(QStringLiteral("c")));
        editor.editing.toggleRemoval(QStringLiteral("c"));
        QCOMPARE(editor.editing.removing().size(), 2);
        QVERIFY(editor.editing.canRemove(QStringLiteral("b")));
        editor.editing.commit();
        QCOMPARE(editor.pages(), QStringLiteral("c: calendar@0,0"));
    }

    void resizing_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("draft");

        QTest::newRow("to the default size drops the entry")
            << "a: timer:small@0,0" << "timer" << "large" << true << "a: timer@0,0";
        QTest::newRow("where it is") << "a: timer@0,0" << "timer" << "largeMedium" << true
                                     << "a: timer:largeMedium@0,0";
        QTest::newRow("moved back inside the grid")
            << "a: timer:icon@5,0" << "timer" << "large" << true << "a: timer@3,0";
        QTest::newRow("else to the first free spot")
            << "a: music:icon@0,0 timer:icon@5,0 calendar:icon@4,1" << "timer" << "large" << true
            << "a: music:icon@0,0 timer@1,0 calendar:icon@4,1";
        QTest::newRow("else pushing others aside")
            << "a: music:icon@0,0 calendar:icon@1,1 timer:icon@5,0 battery:icon@2,0 reminders:icon@4,1"
            << "timer" << "large" << true
            << "a: music:icon@0,0 calendar:icon@1,1 timer@3,0 battery:icon@2,0 reminders:icon@2,1";
        QTest::newRow("a size it does not offer") << "a: shelf@0,0" << "shelf" << "small" << false << "a: shelf@0,0";
        QTest::newRow("no room anywhere") << "a: timer@0,0 music@3,0" << "timer" << "wideLarge" << false
                                          << "a: timer@0,0 music@3,0";
    }

    void resizing() {
        QFETCH(QString, widget);
        QFETCH(QString, size);
        QFETCH(QString, pages);
        Editor editor(pages);
        editor.begin(QStringLiteral("a"));
        const NotchWidget kind = *namedKind(widget);
        const WidgetSize wanted = *fromRaw<WidgetSize>(size);
        QTEST(editor.editing.canResize(kind, wanted), "allowed");
        editor.editing.resize(kind, wanted);
        QTEST(editor.draft(), "draft");
    }

    // Stepping sizes goes to the next offered size that has room, pushing
    // others aside where that helps, skips sizes without room and wraps
    // round; a widget of one size has nowhere to step.
    void steppingSizes() {
        Editor editor(QStringLiteral("a: timer@0,0 music:halfSmall@3,0 | b: calendar@0,0 notes@3,0 | c: shelf@0,0"));
        editor.begin(QStringLiteral("a"));
        QCOMPARE(editor.editing.nextSize(Timer), std::optional(WidgetSize::LargeMedium));
        editor.editing.save();
        editor.begin(QStringLiteral("b"));
        QCOMPARE(editor.editing.nextSize(Calendar), std::optional(WidgetSize::Icon));
        editor.editing.save();
        editor.begin(QStringLiteral("c"));
        QCOMPARE(editor.editing.nextSize(Shelf), std::nullopt);
    }

    void movingInsideTheGrid() {
        Editor editor(QStringLiteral("a: timer:icon@0,0 music:icon@1,0 calendar:icon@2,0"));
        editor.begin(QStringLiteral("a"));
        const PageGrid::Layout start = editor.editing.layout();
        QVERIFY(editor.editing.moveTo(Timer, {1, 0}));
        QCOMPARE(editor.draft(), QStringLiteral("a: timer:icon@1,0 music:icon@0,0 calendar:icon@2,0"));
        // From the start layout of a drag, not from the present one.
        QVERIFY(editor.editing.moveTo(Timer, {2, 0}, start));
        QCOMPARE(editor.draft(), QStringLiteral("a: timer:icon@2,0 music:icon@1,0 calendar:icon@2,1"));
        QSignalSpy published(&editor.editing, &PageEditing::draftSpotsChanged);
        QVERIFY(editor.editing.moveTo(Timer, {2, 0}, start));
        QCOMPARE(published.count(), 0);
        QVERIFY(!editor.editing.moveTo(Timer, {6, 0}));
        QVERIFY(!editor.editing.moveTo(Weather, {0, 1}));
        // Sideways: a shift out of the grid does nothing.
        editor.editing.moveBy(Timer, 4);
        QCOMPARE(editor.draft(), QStringLiteral("a: timer:icon@2,0 music:icon@1,0 calendar:icon@2,1"));
        editor.editing.moveBy(Timer, 3);
        QCOMPARE(editor.draft(), QStringLiteral("a: timer:icon@5,0 music:icon@1,0 calendar:icon@2,1"));
    }

    // A shift to a column where the pushed widgets find no room goes on in
    // the direction of the shift.
    void shiftingPastBlockedColumns() {
        Editor editor(
            QStringLiteral("a: timer:icon@0,0 music@1,0 calendar:tallHalf@4,0 battery:tallHalf@5,0"));
        editor.begin(QStringLiteral("a"));
        editor.editing.moveBy(Timer, 1);
        QCOMPARE(editor.draft(),
                 QStringLiteral("a: timer:icon@3,0 music@0,0 calendar:tallHalf@4,0 battery:tallHalf@5,0"));
    }

    void movingSeams_data() {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("draft");

        const QString before = QStringLiteral("a: timer@0,0 music@3,0");
        QTest::newRow("to a stop") << 2 << true << "a: timer:small@0,0 music:largeMedium@2,0";
        QTest::newRow("to the present boundary") << 3 << true << before;
        QTest::newRow("to the left widget's start") << 0 << false << before;
        QTest::newRow("to the right widget's end") << 6 << false << before;
    }

    void movingSeams() {
        QFETCH(int, boundary);
        Editor editor(QStringLiteral("a: timer@0,0 music@3,0"));
        editor.begin(QStringLiteral("a"));
        QTEST(editor.editing.moveSeam(Timer, Music, boundary), "moved");
        QTEST(editor.draft(), "draft");
        QVERIFY(!editor.editing.moveSeam(Music, Timer, 2));
    }

    // Moving to another page: the plan, its cache, and the move itself.
    void movingToOtherPages() {
        Editor editor(QStringLiteral("a: timer@0,0 music@3,0 | b: calendar@0,0 | c: shelf@0,0"));
        editor.begin(QStringLiteral("a"));
        QVERIFY(!editor.editing.destination(Timer, QStringLiteral("a")));
        QVERIFY(!editor.editing.destination(Timer, QStringLiteral("c")));
        QVERIFY(!editor.editing.destination(Weather, QStringLiteral("b")));
        const std::optional<NotchPage> plan = editor.editing.destination(Timer, QStringLiteral("b"));
        QCOMPARE(plan ? describe(*plan) : QString(), QStringLiteral("b: calendar@0,0 timer@3,0"));
        editor.editing.toggleRemoval(QStringLiteral("b"));
        QVERIFY(!editor.editing.destination(Timer, QStringLiteral("b")));
        editor.editing.toggleRemoval(QStringLiteral("b"));

        // A plan is kept until the agent count that sizes the agents widget
        // changes.
        editor.editing.toggle(Agents);
        editor.offers.setAgentCount(1);
        const std::optional<NotchPage> withOne = editor.editing.destination(Agents, QStringLiteral("b"));
        editor.offers.setAgentCount(3);
        const std::optional<NotchPage> withThree = editor.editing.destination(Agents, QStringLiteral("b"));
        editor.offers.setAgentCount(0);
        QVERIFY(withOne && withThree);
        QCOMPARE_NE(describe(*withOne), describe(*withThree));
        editor.editing.toggle(Agents);

        QVERIFY(editor.editing.move(Timer, QStringLiteral("b")));
        QCOMPARE(editor.pages(),
                 QStringLiteral("a: music:wideLarge@0,0 | b: calendar@0,0 timer@3,0 | c: shelf@0,0"));
        QCOMPARE(editor.editing.pageId(), QStringLiteral("b"));
        QCOMPARE(editor.editing.selection(), PageEditing::Selection(Timer));

        // A new page takes a widget unless it is the page's last one.
        QVERIFY(editor.editing.canMoveToNewPage(Timer));
        const std::optional<QString> made = editor.editing.moveToNewPage(Timer);
        QVERIFY(made);
        QCOMPARE(editor.store->index(*made), 2);
        QCOMPARE(editor.editing.pageId(), made);
        QVERIFY(!editor.editing.canMoveToNewPage(Timer));
        QVERIFY(!editor.editing.moveToNewPage(Timer));
    }

    void noNewPageBeyondNine() {
        QStringList pages;
        for (int i = 0; i < NotchPages::maxPages; ++i)
            pages.append(QStringLiteral("p%1:").arg(i));
        pages[0] = QStringLiteral("p0: timer@0,0 music@3,0");
        Editor editor(pages.join(QStringLiteral(" | ")));
        editor.begin(QStringLiteral("p0"));
        QVERIFY(!editor.editing.canMoveToNewPage(Timer));
        QVERIFY(!editor.editing.moveToNewPage(Timer));
        QCOMPARE(editor.store->pages().size(), NotchPages::maxPages);
    }
};

KELTO_TEST(PageEditingTest)
#include "PageEditingTest.moc"
