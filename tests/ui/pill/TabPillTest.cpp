/*
 * Exercises the tab pill: its items, indicator, bubble and reveal, and in the editor its removal
 * buttons, drop highlights, lifted items and wiggling. A fixture builds the pill over its own
 * page, editing, drag and strip models. Tests change those models or send mouse and accessibility
 * events, then read widget state or sample pixels of a rendered picture. Animations run on a
 * manual clock, which has to be advanced before a settled value is checked. The pill's actions are
 * merely recorded as strings, so a tap changes no model here.
 */
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/SettingsTable.h"
#include "model/notchview/PillSize.h"
#include "model/notchview/SectionState.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchKeyboardState.h"
#include "model/panel/PageMotion.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeHaptics.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/kit/FullKeyboardAccess.h"
#include "ui/kit/KitPixels.h"
#include "ui/pill/PageRemovalButton.h"
#include "ui/pill/PillArrange.h"
#include "ui/pill/PillBlob.h"
#include "ui/pill/TabIndicator.h"
#include "ui/pill/TabItem.h"
#include "ui/pill/TabPill.h"

#include <QAccessible>
#include <QTest>

using namespace kelto;

namespace {

// The width of one page of the strip, and so the unit of its offsets: −260 is half a page on, −520
// a whole one.
constexpr qreal kPageWidth = 520;

// The settings store as the program has it once launched: every default
// registered.
struct LaunchDefaults : Defaults {
    explicit LaunchDefaults(const QString& path) : Defaults(path, test::plainCommandLine) {
        // Done in the constructor, so the fixture members built after the store already find the
        // defaults registered.
        SettingsTable::registerDefaults(*this);
    }
};

// A tab pill over its own page store, edit session, drag, strip and
// keyboard state, placed at the pill frame of a 520-point card at (0, 0) in
// a 600 × 300 parent that lies at (30, 40) in its window, and recording what
// its items ask for.
struct PillFixture {
    // The order of these members matters: each is built from ones above it, starting with the home
    // that gives the settings file its path. The pill comes last and is destroyed first. As a
    // child widget it then leaves its parent before the parent is destroyed, which would otherwise
    // delete a member as if it were on the heap; the same holds for the parent inside the window.
    test::TestHome home;
    test::ManualMotion motion;
    LaunchDefaults defaults{home.path("defaults.json")};
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    HapticFeedback feedback{defaults, *haptics};
    WidgetOffers offers;
    PageEditing editing{offers};
    NotchPages pages{defaults, editing, offers};
    SectionState section;
    PageMotion strip{kPageWidth, defaults, motion.frames, motion.clock, feedback};
    NotchKeyboardState keyboard;
    ArrangeDrag drag;
    ArrangeTargets targets;
    QWidget window;
    QWidget parent{&window};
    QStringList calls;
    TabPill pill{motion.animator,
                 {pages, section, strip, keyboard, defaults, PillArrange::Sources{editing, drag, targets}},
                 {[this](const QString& id) { calls << "select " + id; }, [this] { calls << "add"; },
                  [this] { calls << "settings"; }, [this](const QString& id) { calls << "edit " + id; }},
                 &parent};

    explicit PillFixture(const QList<NotchPage>& list = {NotchPage("start", {NotchWidget::Timer})}) {
        window.resize(700, 400);
        parent.setGeometry(30, 40, 600, 300);
        // The pages take the edit session when they are built, so the session can only learn of
        // the pages afterwards, here, before the first list is set.
        editing.attach(pages, defaults);
        setPages(list);
    }

    void setPages(const QList<NotchPage>& list) {
        pages.replace(list);
        // Nothing in this fixture links the strip to the store, so its count has to be set with
        // each new list.
        strip.setCount(int(list.size()));
        // Fills in the shown page only while there is none. A later list leaves the id as it is,
        // so a test that has chosen a shown page keeps it. The list must not be empty, since its
        // first page is read.
        if (section.shown().isEmpty())
            section.setShown(pages.pages().first().id);
        placeUnderCard(NotchEdge::Top);
    }

    void placeUnderCard(NotchEdge edge) {
        // The width depends on the number of pages and on the gear setting, so both must be in
        // place before this runs. The pill is then centred in the parent's 600 points.
        const qreal width = PillSize::width(int(pages.pages().size()), NotchSettings::showGear.value(defaults));
        // Both positions leave room on the side away from the card, where the bubble needs 26
        // points: a gap of 4 and its height of 22.
        const qreal y = edge == NotchEdge::Bottom ? 60 : 200;
        pill.place(QRectF((600 - width) / 2, y, width, PillSize::height), edge);
    }

    // With the second argument true the pill is open at once and can be rendered without advancing
    // the clock. The reveal test passes false instead, to watch the pill come in.
    void open() { pill.setOpen(true, true); }

    TabItem& item(int index) { return *pill.content().pageItems().at(index); }
    PillArrange& arrange(int index) { return *pill.content().arranges().at(index); }
    PageRemovalButton& removal(int index) { return arrange(index).removalButton(); }
    // Asks relative to the content because the window is hidden in nearly all tests, where
    // isVisible() would be false whatever the button's own state.
    bool showsRemoval(int index) { return removal(index).isVisibleTo(&pill.content()); }
    // The id must name a page in the store, since the result of the lookup is dereferenced.
    void edit(const QString& id) { editing.begin(*pages.page(id), false); }
    // The item's frame in the window, reckoned through the widgets it sits in.
    QRectF windowFrame(int index) {
        // Adds the offsets of the pill and the parent only, which takes the content to start at
        // the pill's own origin.
        return QRectF(item(index).geometry()).translated(pill.pos() + parent.pos());
    }
    // On black, a pixel above 0 means that something was drawn there, which the samples below rely
    // on.
    QImage image() { return test::renderedOnBlack(pill); }
};

QList<NotchPage> numberedPages(int count) {
    QList<NotchPage> list;
    for (int index = 0; index < count; ++index)
        list << NotchPage(QStringLiteral("page%1").arg(index), {});
    return list;
}

QList<NotchPage> twoPages() {
    return {NotchPage("start", {NotchWidget::Timer}), NotchPage("two", {NotchWidget::Music})};
}

// Sends the event straight to the widget, so a test decides the order itself, such as a leave that
// arrives after the neighbour was entered, and no real pointer is involved.
void hover(QWidget& widget, bool entering) {
    if (entering) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&widget, &event);
    }
}

}  // namespace

class TabPillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void itemsFollowThePagesAndTheGear_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("gear");
        QTest::addColumn<bool>("add");
        QTest::addColumn<int>("pitch");
        QTest::newRow("one page") << 1 << true << true << 40;
        QTest::newRow("eight pages: nine items, closer") << 8 << true << true << 34;
        // The add item goes at nine pages, so there are nine items beside the gear, as with eight
        // pages and the add item, and the pitch stays at 34.
        QTest::newRow("nine pages: no add item") << 9 << true << false << 34;
        QTest::newRow("gear off") << 2 << false << true << 40;
    }
    void itemsFollowThePagesAndTheGear() {
        QFETCH(int, pages);
        QFETCH(bool, gear);
        PillFixture fixture;
        // Written before setPages(), which places the pill at a width that depends on this
        // setting.
        RawDefaults<Defaults>(fixture.defaults).set("notchShowGear", gear);
        fixture.setPages(numberedPages(pages));
        const PillContent& content = fixture.pill.content();
        QCOMPARE(content.pageItems().size(), pages);
        // QTEST compares with the column of that name in the current row, so the column needs no
        // QFETCH.
        QTEST(content.addItem().isVisibleTo(&content), "add");
        QCOMPARE(content.gearItem().isVisibleTo(&content), gear);
        QTEST(fixture.item(0).width(), "pitch");
        QCOMPARE(fixture.item(0).height(), 28);
        // The last visible item ends 4 points inside the pill's end.
        const TabItem& last = gear ? content.gearItem() : content.addItem().isVisibleTo(&content)
                                                               ? content.addItem()
                                                               : *content.pageItems().last();
        QCOMPARE(QRectF(last.geometry()).right(), content.pill().right() - PillSize::padding);
    }

    void itemsShowTheirPageAndHelp() {
        PillFixture fixture({NotchPage("start", {NotchWidget::Timer}),
                             NotchPage("work", {NotchWidget::Calendar, NotchWidget::Weather}),
                             NotchPage("empty", {})});
        // The first page has the house and the name "Start" though it holds a timer. Later pages
        // take the symbol of their first widget and a name with their position, and a page without
        // widgets gets a dashed square.
        QCOMPARE(fixture.item(0).face().symbol, "house.fill");
        QVERIFY(fixture.item(0).face().current);
        QCOMPARE(fixture.item(1).face().symbol, QString(symbol(NotchWidget::Calendar)));
        QCOMPARE(fixture.item(2).face().symbol, "square.dashed");
        QCOMPARE(fixture.item(0).accessibleName(), "Start");
        QCOMPARE(fixture.item(1).accessibleName(), "Seite 2");
        QCOMPARE(fixture.item(1).toolTip(), label(NotchWidget::Calendar) + " · " + label(NotchWidget::Weather));
        // With no widgets to list, the help falls back to the page's numbered name.
        QCOMPARE(fixture.item(2).toolTip(), "Seite 3");
        QCOMPARE(fixture.pill.content().addItem().toolTip(), "Seite hinzufügen");
        QCOMPARE(fixture.pill.content().gearItem().toolTip(), "Einstellungen");
        // The current item's hover plate stays dark, the others light.
        QVERIFY(!fixture.item(0).hoverPlate()->isEnabled());
        QVERIFY(fixture.item(1).hoverPlate()->isEnabled());
        // Only the shown page changes here. The strip stays where it was, so the current mark must
        // come from the section state.
        fixture.section.setShown("work");
        QVERIFY(fixture.item(1).face().current);
        QVERIFY(fixture.item(1).isChecked());
        QVERIFY(!fixture.item(0).isChecked());
    }

    // A screen reader finds a page's item as the tab of a page, selected
    // when shown, pressed to select it, and with an action that opens the
    // page for editing; the items that follow a change of pages keep it.
    void aPagesItemOffersToEditThePage() {
        PillFixture fixture(twoPages());
        // The page under test arrives with a second list, so its item is one made after the pill
        // was built and must have been given the action too.
        fixture.setPages({NotchPage("start", {NotchWidget::Timer}), NotchPage("two", {NotchWidget::Music}),
                          NotchPage("three", {})});
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(&fixture.item(2));
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("Seite 3"));
        QAccessibleActionInterface* actions = tab->actionInterface();
        QVERIFY(actions);
        QVERIFY2(actions->actionNames().contains(QStringLiteral("Seite bearbeiten")),
                 qPrintable(actions->actionNames().join(", ")));
        actions->doAction(QStringLiteral("Seite bearbeiten"));
        // Comparing the whole list also shows that editing does not select the page as well.
        QCOMPARE(fixture.calls, QStringList{"edit three"});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fixture.calls.last(), QStringLiteral("select three"));
        // The first page is still the selected one after the press on the third, because the
        // fixture records the selection without carrying it out.
        QVERIFY(QAccessible::queryAccessibleInterface(&fixture.item(0))->state().selected);
    }

    void holdingCtrlShowsTheFirstNineNumbers() {
        PillFixture fixture;
        fixture.setPages(numberedPages(9));
        fixture.keyboard.setCommandHeld(true);
        // Numbers count from 1: the item at index 0 shows 1 and the one at index 8 shows 9.
        for (int index = 0; index < 9; ++index)
            QCOMPARE(fixture.item(index).face().number, std::optional<int>(index + 1));
        fixture.keyboard.setCommandHeld(false);
        // Releasing the key must clear the number, and the house that it covered comes back.
        QCOMPARE(fixture.item(0).face().number, std::nullopt);
        QCOMPARE(fixture.item(0).face().symbol, "house.fill");
    }

    void tapsCallTheirActions() {
        PillFixture fixture({NotchPage("start", {NotchWidget::Timer}), NotchPage("two", {NotchWidget::Music})});
        fixture.open();
        PillContent& content = fixture.pill.content();
        // A page item is 40 × 28 at this number of pages, so (20, 14) is its middle.
        QTest::mouseClick(&fixture.item(1), Qt::LeftButton, {}, QPoint(20, 14));
        QTest::mouseClick(&fixture.item(0), Qt::LeftButton, {}, QPoint(20, 14));
        QTest::mouseClick(&content.addItem(), Qt::LeftButton, {}, QPoint(20, 14));
        QTest::mouseClick(&content.gearItem(), Qt::LeftButton, {}, QPoint(20, 14));
        QCOMPARE(fixture.calls, (QStringList{"select two", "select start", "add", "settings"}));
        QVERIFY(fixture.item(0).isChecked());  // a tap does not uncheck the current item
    }

    // Items 40 wide from x 4: their frames are (4, 4, 40, 28) and (44, 4, …).
    void theIndicatorSlidesBetweenItems_data() {
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("on the first page") << 0.0 << 2 << QRectF(4, 4, 40, 28);
        // Half a page of travel is half a pitch: 260 / 520 × 40 = 20, which takes x from 4 to 24.
        QTest::newRow("halfway") << -260.0 << 2 << QRectF(24, 4, 40, 28);
        QTest::newRow("on the second page") << -520.0 << 2 << QRectF(44, 4, 40, 28);
        // The offset amounts to about 1.7 pages, beyond the last frame, so the indicator is held
        // at the second item.
        QTest::newRow("pulled past the last") << -900.0 << 2 << QRectF(44, 4, 40, 28);
        QTest::newRow("one page: none") << 0.0 << 1 << QRectF();
        QTest::newRow("no pages: none") << 0.0 << 0 << QRectF();
    }
    void theIndicatorSlidesBetweenItems() {
        QFETCH(qreal, offset);
        QFETCH(int, count);
        QFETCH(QRectF, frame);
        const QList<QRectF> frames{QRectF(4, 4, 40, 28), QRectF(44, 4, 40, 28)};
        // Cutting the list to count hands over no frame or a single one in the last two rows. Both
        // must give no indicator, which value_or() below turns into the empty rectangle of those
        // rows.
        const std::optional<QRectF> indicator = TabIndicator::frame(offset, kPageWidth, frames.mid(0, count));
        QCOMPARE(indicator.value_or(QRectF()), frame);
    }

    void theIndicatorIsDrawnUnderTheStripsPage() {
        PillFixture fixture({NotchPage("start", {NotchWidget::Timer}), NotchPage("two", {NotchWidget::Music})});
        fixture.open();
        const QPoint first = fixture.item(0).geometry().center();
        const QPoint second = fixture.item(1).geometry().center();
        // Away from the symbols, at the items' lower edges.
        const auto plateAt = [&](QPoint centre) {
            return test::greyAt(fixture.image(), centre.x() - 14, centre.y() + 10);
        };
        QVERIFY2(plateAt(first) > 40, qPrintable(QString::number(plateAt(first))));
        QCOMPARE(plateAt(second), 0);
        fixture.strip.began();
        // One whole page on. The section still shows "start", so a plate under the second item can
        // only have followed the strip's offset.
        fixture.strip.moved(-520);
        QCOMPARE(plateAt(first), 0);
        QVERIFY(plateAt(second) > 40);
    }

    void aSinglePageHasNoIndicator() {
        PillFixture fixture;
        fixture.open();
        const QPoint centre = fixture.item(0).geometry().center();
        // The same spot, relative to the item, that is lit under the strip's page when there are
        // two pages.
        QCOMPARE(test::greyAt(fixture.image(), centre.x() - 14, centre.y() + 10), 0);
    }

    // The bubble lists the hovered page, else the shown one; a late leave of
    // an item does not take it from the neighbour entered since.
    void theBubbleFollowsTheHoveredPage() {
        PillFixture fixture({NotchPage("start", {NotchWidget::Timer}),
                             NotchPage("four", {NotchWidget::Calendar, NotchWidget::Weather, NotchWidget::Notes,
                                                NotchWidget::Reminders}),
                             NotchPage("one", {NotchWidget::Music})});
        fixture.open();
        PillBlob& blob = fixture.pill.content().blob();
        QVERIFY(!blob.isShown());
        hover(fixture.item(1), true);
        QCOMPARE(blob.pageId(), "four");
        QVERIFY(blob.isShown());
        // The page holds four widgets, of which the bubble takes three.
        QCOMPARE(blob.widgets().size(), 3);
        // The second item's enter comes before the first one's leave, so the leave must clear the
        // hover only if it is still its own.
        hover(fixture.item(2), true);
        hover(fixture.item(1), false);
        QCOMPARE(blob.pageId(), "one");
        QVERIFY(!blob.isShown());  // one widget: its item shows it
        hover(fixture.item(2), false);
        QCOMPARE(blob.pageId(), "start");
    }

    void theBubbleStandsBeyondThePillAwayFromTheCard_data() {
        QTest::addColumn<NotchEdge>("edge");
        QTest::newRow("under the card") << NotchEdge::Top;
        QTest::newRow("above the card") << NotchEdge::Bottom;
    }
    void theBubbleStandsBeyondThePillAwayFromTheCard() {
        QFETCH(NotchEdge, edge);
        PillFixture fixture({NotchPage("start", {NotchWidget::Timer, NotchWidget::Music})});
        fixture.placeUnderCard(edge);
        fixture.open();
        // Leaves no animation under way when the frame and the pixels are read.
        fixture.motion.clock.advance(1);
        PillBlob& blob = fixture.pill.content().blob();
        const QRectF pill = fixture.pill.pill();
        const QRectF bubble = blob.bubbleFrame();
        QCOMPARE(bubble.size(), QSizeF(46, 22));
        QCOMPARE(bubble.center().x(), QRectF(fixture.item(0).geometry()).center().x());
        if (edge == NotchEdge::Bottom)
            QCOMPARE(bubble.bottom(), pill.top() - 4);
        else
            QCOMPARE(bubble.top(), pill.bottom() + 4);
        // A widget cannot paint outside its own rectangle, so the pill's widget has to be large
        // enough for the bubble as well as the capsule, on whichever side the bubble stands.
        QVERIFY(QRectF(fixture.pill.rect()).contains(bubble));
        // The bubble's black capsule shows its white hairline and symbols.
        const QRect drawn = test::brightArea(fixture.image(), 20);
        QVERIFY(drawn.intersects(bubble.toRect()));
    }

    // The pill's content and its fading background come in with the card,
    // after the stagger of its order; closed, nothing of it is drawn and its
    // items are hidden.
    void comesInAfterTheCardStartsToOpen() {
        PillFixture fixture;
        const QRect pill = fixture.pill.pill().toRect();
        QVERIFY(test::brightArea(fixture.image(), 10).isEmpty());
        QVERIFY(!fixture.pill.content().isVisibleTo(&fixture.pill));
        fixture.pill.setOpen(true, false);
        // Still within the stagger, so the progress is exactly 0 and nothing is drawn. By 0.2 s
        // the reveal is moving, so the delay has to end between the two checks.
        fixture.motion.clock.advance(0.15);
        QCOMPARE(fixture.pill.reveal().progress(), 0.0);
        QVERIFY(test::brightArea(fixture.image(), 10).isEmpty());
        // Coming in, a picture of the content stands in for it.
        fixture.motion.clock.advance(0.05);
        QVERIFY(fixture.pill.reveal().isMoving());
        QVERIFY(!fixture.pill.content().isVisibleTo(&fixture.pill));
        const QImage coming = fixture.image();
        QVERIFY(!test::brightArea(coming, 10).isEmpty());
        QCOMPARE(test::greyAt(coming, 2, pill.bottom() + 15), 0);  // the picture has no ground
        fixture.motion.clock.advance(1);
        QCOMPARE(fixture.pill.stillLevel(), 1.0);
        QVERIFY(fixture.pill.content().isVisibleTo(&fixture.pill));
        // The hairline of the black capsule marks the pill's ends.
        const QRect drawn = test::brightArea(fixture.image(), 10);
        QVERIFY(qAbs(drawn.left() - pill.left()) <= 1);
        QVERIFY(qAbs(drawn.right() - pill.right()) <= 1);
        fixture.pill.setOpen(false, false);
        // Going is quicker than coming: 0.2 s after opening the pill was still moving, while 0.2 s
        // after closing it has to be gone.
        fixture.motion.clock.advance(0.2);
        QVERIFY(!fixture.pill.content().isVisibleTo(&fixture.pill));
        QVERIFY(test::brightArea(fixture.image(), 10).isEmpty());
    }

    // One page always remains: with two pages both offer removal, and once
    // one is marked only it does, offering to keep it.
    void removalButtonsLeaveOnePage() {
        PillFixture fixture(twoPages());
        fixture.open();
        // An open pill alone offers no removal; that takes an edit session.
        QVERIFY(!fixture.showsRemoval(0));
        fixture.edit("start");
        // Editing one page offers removal on both, not just on the page being edited.
        QVERIFY(fixture.showsRemoval(0));
        QVERIFY(fixture.showsRemoval(1));
        QCOMPARE(fixture.removal(0).accessibleName(), "Seite 1 löschen");
        QCOMPARE(fixture.removal(1).toolTip(), "Seite löschen — mit ✓");
        // The buttons take keyboard focus only where full keyboard access is on, so the expected
        // policy is read from the running system and the test holds under either setting.
        QCOMPARE(fixture.removal(1).focusPolicy() == Qt::NoFocus, !FullKeyboardAccess::isOn());
        // Its top-trailing corner lies 1 right of and 2 above the item's.
        const QRectF item(fixture.item(1).geometry());
        // QRectF puts the right edge at x + width, while QRect's right() is one less, so the
        // corners are compared as QRectF.
        const QRectF button(fixture.removal(1).geometry());
        QCOMPARE(button.size(), QSizeF(14, 14));
        QCOMPARE(button.topLeft() + QPointF(14, 0), item.topRight() + QPointF(1, -2));

        QTest::mouseClick(&fixture.removal(1), Qt::LeftButton, {}, QPoint(7, 7));
        // The click only marks the page in the edit session. Its item and button stay in the pill,
        // so a second click can take the mark back.
        QCOMPARE(fixture.editing.removing(), QSet<QString>{"two"});
        QVERIFY(!fixture.showsRemoval(0));
        QVERIFY(fixture.showsRemoval(1));
        QVERIFY(fixture.removal(1).isMarked());
        QCOMPARE(fixture.removal(1).accessibleName(), "Seite 2 behalten");
        QCOMPARE(fixture.removal(1).toolTip(), "Seite doch behalten");
        // Gives the fade to the marked opacity time to finish.
        fixture.motion.clock.advance(0.2);
        QCOMPARE(fixture.arrange(1).opacity(), PillArrange::markedOpacity);
        QTest::mouseClick(&fixture.removal(1), Qt::LeftButton, {}, QPoint(7, 7));
        QVERIFY(fixture.editing.removing().isEmpty());
        QVERIFY(fixture.showsRemoval(0));
        // Ending the session takes the buttons away again, though both pages are still there.
        fixture.editing.cancel();
        QVERIFY(!fixture.showsRemoval(1));
    }

    // A dragged widget over the second page's item: lit white and grown when
    // the page takes it, tinted red at its size when not; a marked page stays
    // faint either way. The tint is sampled at the item's left end, clear of
    // its symbol.
    void dropTargetLooks_data() {
        QTest::addColumn<bool>("accepts");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("accepts") << true << false << 1.15 << 1.0;
        QTest::newRow("refuses") << false << false << 1.0 << 1.0;
        QTest::newRow("accepts, marked") << true << true << 1.15 << 0.3;
        QTest::newRow("refuses, marked") << false << true << 1.0 << 0.3;
    }
    void dropTargetLooks() {
        QFETCH(bool, accepts);
        QFETCH(bool, marked);
        PillFixture fixture(twoPages());
        fixture.open();
        fixture.edit("start");
        if (marked)
            fixture.editing.toggleRemoval("two");
        fixture.drag.pickUp(ArrangeItem::widget(NotchWidget::Timer), QPointF(100, 100), QRectF(90, 90, 67, 59));
        // The target is set by hand, so no hit test against the item frames takes part and each
        // row tests the looks alone.
        fixture.drag.setTarget(ArrangeTarget::page("two", accepts));
        fixture.motion.clock.advance(0.2);
        PillArrange& arrange = fixture.arrange(1);
        QCOMPARE(arrange.dropState(), std::optional<bool>(accepts));
        QTEST(arrange.scale(), "scale");
        QTEST(arrange.opacity(), "opacity");
        const QRect item = fixture.item(1).geometry();
        const QColor tint = fixture.image().pixelColor(item.left() + 4, item.center().y());
        // Over black a pixel is the colour times its opacity. Accepting gives 255 × 0.28 ≈ 71, or
        // about 21 at the marked opacity of 0.3. Refusing gives 255 × 0.6 = 153, of which the red
        // channel is 0.78, about 119, or about 36 when marked.
        const int expected = qRound(255 * (accepts ? 0.28 : 0.6) * arrange.opacity());
        if (accepts) {
            // Equal red and blue tell the white highlight from the red tint. The margin of 12
            // leaves room for blending and rounding.
            QVERIFY2(qAbs(tint.red() - expected) < 12 && tint.red() == tint.blue(), qPrintable(tint.name()));
        } else {
            QVERIFY2(tint.red() > 3 * tint.green() && qAbs(tint.red() - qRound(0.78 * expected)) < 12,
                     qPrintable(tint.name()));
        }
        // Grown, the highlight reaches above the item.
        QCOMPARE(fixture.image().pixelColor(item.center().x(), item.top() - 1).value() > 0, accepts);
        // With the target gone the highlight fades out and the item returns to its size. The
        // sampled spot is then black, because the indicator lies under the first item.
        fixture.drag.setTarget(std::nullopt);
        fixture.motion.clock.advance(0.2);
        QCOMPARE(arrange.scale(), 1.0);
        QCOMPARE(fixture.image().pixelColor(item.left() + 4, item.center().y()).value(), 0);
    }

    // Reported whether a page is edited or not, and again when the pill moves.
    void itemFramesReachTheRegistryInWindowCoordinates() {
        PillFixture fixture(twoPages());
        // The frames are there as soon as the pages are set, before the pill is opened.
        QCOMPARE(fixture.targets.pages().value("start"), fixture.windowFrame(0));
        QCOMPARE(fixture.targets.pages().value("two"), fixture.windowFrame(1));
        // mapTo() lets Qt walk up the widgets, which checks the sum made in windowFrame()
        // independently.
        QCOMPARE(fixture.targets.pages().value("two").topLeft(),
                 QPointF(fixture.item(1).mapTo(&fixture.window, QPoint(0, 0))));
        const QRectF before = fixture.targets.pages().value("two");
        fixture.placeUnderCard(NotchEdge::Bottom);
        // Makes sure the item did move; if it had not, the comparison below would pass on the old
        // frame.
        QVERIFY(fixture.targets.pages().value("two") != before);
        QCOMPARE(fixture.targets.pages().value("two"), fixture.windowFrame(1));
        // Shown, a move of a widget further out reports too.
        fixture.window.show();
        // Qt sends a move event to the moved widget, not to its children. The pill's own position
        // stays the same here, so the new frames must come from following the parent.
        fixture.parent.move(50, 10);
        QCOMPARE(fixture.targets.pages().value("two"), fixture.windowFrame(1));
    }

    // A dragged page item follows the pointer only sideways, over the other
    // items and their buttons, and glides home when dropped; its frame in
    // the registry stays its home.
    void aLiftedItemMovesOnlySideways() {
        PillFixture fixture(twoPages());
        fixture.open();
        fixture.edit("start");
        const QRectF home = fixture.targets.pages().value("two");
        const QRect button = fixture.removal(1).geometry();
        QRect symbol(0, 0, 14, 14);
        // A square around the home of the symbol, in the coordinates of the rendered pill.
        symbol.moveCenter(fixture.item(1).geometry().center());
        // Shows that the symbol can be seen at home, so the empty square further down means it has
        // moved and not that it was never drawn.
        QVERIFY(!test::brightArea(fixture.image().copy(symbol), 60).isEmpty());
        fixture.drag.pickUp(ArrangeItem::page("two"), home.center(), home);
        PillArrange& lifted = fixture.arrange(1);
        QVERIFY(lifted.isLifted());
        QCOMPARE(lifted.liftOffset(), 0.0);
        fixture.drag.move(home.center() + QPointF(-30, 25));
        // The clock has not been advanced: while lifted the item follows the pointer directly, and
        // only its way home is animated. Of the move by (−30, 25) just the −30 counts, and the
        // removal button shifts by the same amount.
        QCOMPARE(lifted.liftOffset(), -30.0);
        QCOMPARE(fixture.removal(1).geometry(), button.translated(-30, 0));
        QCOMPARE(fixture.targets.pages().value("two"), home);
        // Qt paints children in the order of this list, later ones on top. The lifted item must
        // come after the other item's button, and its own button after the item itself.
        const QObjectList& order = fixture.pill.content().children();
        QVERIFY(order.indexOf(&lifted) > order.indexOf(&fixture.removal(0)));
        QVERIFY(order.indexOf(&fixture.removal(1)) > order.indexOf(&lifted));
        // Drawn where it follows: its symbol has left its home.
        QVERIFY(test::brightArea(fixture.image().copy(symbol), 60).isEmpty());

        fixture.drag.setItem(std::nullopt);
        fixture.motion.clock.advance(0.07);
        // Part of the way home after 0.07 s, so the item has neither jumped back nor stayed where
        // it was dropped. At 0.27 s it has arrived.
        QVERIFY(lifted.liftOffset() < -1 && lifted.liftOffset() > -29);
        fixture.motion.clock.advance(0.2);
        QCOMPARE(lifted.liftOffset(), 0.0);
        QCOMPARE(fixture.removal(1).geometry(), button);
    }

    // Edited items rock on the frame clock, each in its own rhythm, and are
    // drawn from their pictures; a lifted item and reduced motion stop it.
    void editedItemsWiggle() {
        PillFixture fixture(twoPages());
        fixture.open();
        // Lets everything that opening started run out. The frame clock is then idle, and its
        // running after edit() can only be due to the wiggling.
        fixture.motion.clock.advance(1);
        QVERIFY(!fixture.motion.frames.isRunning());
        fixture.edit("start");
        QVERIFY(fixture.arrange(0).isWiggling());
        QVERIFY(fixture.item(0).isDrawnElsewhere());
        QVERIFY(fixture.motion.frames.isRunning());
        fixture.motion.clock.advance(0.05);
        const qreal first = fixture.arrange(0).angleDegrees();
        const qreal second = fixture.arrange(1).angleDegrees();
        // Sampled at the same moment, so different angles show that the items do not rock in step.
        QVERIFY(first != second);
        QVERIFY(qAbs(first) <= 1.4 && qAbs(second) <= 1.4);
        // Rules out two items that both rest near 0, which the upper bound alone would let
        // through.
        QVERIFY(qAbs(first) + qAbs(second) > 0.1);
        const QRectF home = fixture.targets.pages().value("two");
        fixture.drag.pickUp(ArrangeItem::page("two"), home.center(), home);
        // Lifting stops the rocking at once and levels the item, without waiting for a frame.
        QVERIFY(!fixture.arrange(1).isWiggling());
        QCOMPARE(fixture.arrange(1).angleDegrees(), 0.0);
        fixture.drag.setItem(std::nullopt);
        fixture.editing.cancel();
        // Time for the dropped item's glide and the end of the wiggling to finish; after that
        // nothing needs frames and the frame clock must stop.
        fixture.motion.clock.advance(1);
        QVERIFY(!fixture.arrange(0).isWiggling());
        QVERIFY(!fixture.item(0).isDrawnElsewhere());
        QVERIFY(!fixture.motion.frames.isRunning());
        // Set while nothing is being edited, so the next session starts with reduced motion and
        // must not start the frame clock at all.
        fixture.motion.reduced = true;
        fixture.edit("start");
        QVERIFY(!fixture.arrange(0).isWiggling());
        QVERIFY(!fixture.motion.frames.isRunning());
    }
};

KELTO_TEST(TabPillTest)
#include "TabPillTest.moc"
