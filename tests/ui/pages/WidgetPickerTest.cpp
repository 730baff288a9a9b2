/*
 * Drives a WidgetPicker over a real settings store and page store, with animation time advanced by
 * hand, and checks both what it shows and what its presses change. Tests that need a picker build
 * a PickerFixture, change its PageEditing session through select() and toggle() or click the
 * picker's own controls, then read the session, the stores and the widgets back. The picker's left
 * part is a WidgetList, SizeBar or SlotBar depending on the selection, so a test selects first and
 * fetches the matching view afterwards. Widget and size changes stay in the session's draft until
 * the apply button is pressed, while slot choices are written to the settings store straight away.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/SettingsTable.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "support/ManualMotion.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "ui/kit/FadingScrollRow.h"
#include "ui/kit/MiniSwitch.h"
#include "ui/pages/SizeBar.h"
#include "ui/pages/SizeOption.h"
#include "ui/pages/SlotBar.h"
#include "ui/pages/SlotOption.h"
#include "ui/pages/WidgetList.h"
#include "ui/pages/WidgetPicker.h"
#include "ui/pages/WidgetChoice.h"

#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The settings store as the program has it once launched: every default
// registered (the automatic side places among them).
struct LaunchDefaults : Defaults {
    explicit LaunchDefaults(const QString& path) : Defaults(path, test::plainCommandLine) {
        SettingsTable::registerDefaults(*this);
    }
};

// Tests count on these exact contents. Notes is on neither page, so it has a tile to click; timer
// and music share the first page's row, so the timer has no room to widen.
const QList<NotchPage> standardPages{
    NotchPage(QStringLiteral("start"), {NotchWidget::Timer, NotchWidget::Music}),
    NotchPage(QStringLiteral("second"), {NotchWidget::Calendar}),
};

// A picker as the page pane has it: over a real session and page store,
// the first page under edit, 472 points wide under the grid.
struct PickerFixture {
    // Declaration order matters, because members are built from the top and destroyed from the
    // bottom. The settings file needs the home's path, pages needs defaults, editing and offers,
    // and the picker goes first while the session, settings and animator it was given still exist.
    test::TestHome home;
    test::ManualMotion motion;
    LaunchDefaults defaults{home.path("defaults.json")};
    WidgetOffers offers;
    PageEditing editing{offers};
    NotchPages pages{defaults, editing, offers};
    std::unique_ptr<WidgetPicker> picker;

    explicit PickerFixture(const QList<NotchPage>& list = standardPages, bool canDelete = true) {
        // The page store takes the session in its constructor, so the session can only be given
        // the store afterwards, once both exist.
        editing.attach(pages, defaults);
        pages.replace(list);
        // Takes the page from the store rather than from the argument, so the session edits what
        // the store really holds. The list must not be empty, since first() needs an element.
        editing.begin(pages.pages().first(), false);
        // Built here rather than as a plain member so that it first sees a session already running
        // on a page. It has no parent widget, so the pointer owns it.
        picker = std::make_unique<WidgetPicker>(editing, defaults, motion.animator, canDelete);
        picker->resize(472, 76);
        picker->show();
    }

    // Null when the left part is of another type, which lets a bare QVERIFY test which view is up.
    // Callers that go straight on to use the result must have made the matching selection.
    template <class View>
    View* left() const {
        return qobject_cast<View*>(picker->leftView());
    }
    // Needs the widget list on the left. Null means the kind has no tile on offer; a tile that is
    // fading out no longer counts, as it has already left tiles().
    WidgetChoice* tile(NotchWidget widget) const {
        for (WidgetChoice* tile : left<WidgetList>()->tiles())
            if (tile->widget() == widget)
                return tile;
        return nullptr;
    }
    // Needs a selected widget, so that the size bar is on the left. Null when that widget does not
    // offer the size.
    SizeOption* option(WidgetSize size) const {
        for (SizeOption* option : left<SizeBar>()->options())
            if (option->size() == size)
                return option;
        return nullptr;
    }
};

// Keeps the tiles' order, so comparing the result with available() checks the order as well as the
// contents.
QList<NotchWidget> kinds(const QList<WidgetChoice*>& tiles) {
    QList<NotchWidget> widgets;
    for (const WidgetChoice* tile : tiles)
        widgets.append(tile->widget());
    return widgets;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. Fixtures are local to a test, so nothing carries over
// between tests or rows.
class WidgetPickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leftPartFollowsTheSelection() {
        PickerFixture fixture;
        QVERIFY(fixture.left<WidgetList>());
        fixture.editing.select(NotchWidget::Music);
        QCOMPARE(fixture.left<SizeBar>()->widget(), NotchWidget::Music);
        fixture.editing.select(NotchSlotPlace::OpenRight);
        QCOMPARE(fixture.left<SlotBar>()->place(), NotchSlotPlace::OpenRight);
        // A selected grid block carries a size too, yet it must bring up the list and not the size
        // bar.
        fixture.editing.select(PageGrid::Block{GridSpot{5, 1}, WidgetSize::Icon});
        QVERIFY(fixture.left<WidgetList>());
        // Taking the selected widget off the page brings the list back.
        fixture.editing.select(NotchWidget::Timer);
        QVERIFY(fixture.left<SizeBar>());
        fixture.editing.toggle(NotchWidget::Timer);
        QVERIFY(fixture.left<WidgetList>());
        // The list follows the draft: the timer is on offer again although nothing has been
        // applied to the page store.
        QVERIFY(kinds(fixture.left<WidgetList>()->tiles()).contains(NotchWidget::Timer));
    }

    void listOffersTheUnplacedKindsOrTheNote() {
        using enum NotchWidget;
        // Every kind on some page: the one-size wide kinds need a page each.
        PickerFixture fixture(
            {NotchPage(QStringLiteral("a"), {Timer, Music, Notes}), NotchPage(QStringLiteral("b"), {Shelf}),
             NotchPage(QStringLiteral("c"), {Clipboard}), NotchPage(QStringLiteral("d"), {Chat}),
             NotchPage(QStringLiteral("e"), {Agents, Calendar, Weather, HighAlert, Sessions, Reminders}),
             NotchPage(QStringLiteral("f"), {System, Controls, Battery, Notifications})});
        QVERIFY(fixture.editing.available().isEmpty());
        WidgetList* list = fixture.left<WidgetList>();
        QVERIFY(list->showsNote());
        QCOMPARE(list->sizeHint().height(), 40);
        QCOMPARE(WidgetList::noteText(), QStringLiteral("Alle Widgets sind schon verteilt"));

        // The list pointer from above stays in use from here on, so the list has to update itself
        // in place when the draft changes.
        fixture.editing.toggle(Music);
        QVERIFY(!list->showsNote());
        QCOMPARE(kinds(list->tiles()), QList<NotchWidget>{Music});
        list->tiles().first()->click();
        // A kind put back goes to the end, not to its old position: Timer, Music, Notes becomes
        // Timer, Notes, then Timer, Notes, Music.
        QCOMPARE(fixture.editing.draft(), (QList<NotchWidget>{Timer, Notes, Music}));
        QVERIFY(list->showsNote());
    }

    // A tile taken onto the page closes its slot and fades out, its
    // neighbours sliding over; a kind taken off the page comes back in its
    // catalogue place, opening a slot. Presses never reach a leaving tile.
    void tilesComeAndGoOneByOne() {
        PickerFixture fixture;
        WidgetList* list = fixture.left<WidgetList>();
        // A guarded pointer, because the tile is deleted once it has faded out, and the test has
        // to see it become null. The lookup below also needs a tile after this one in the list.
        QPointer<WidgetChoice> notes = fixture.tile(NotchWidget::Notes);
        WidgetChoice* after = list->tiles().at(list->tiles().indexOf(notes) + 1);
        const int afterLeft = after->x();
        const int slot = notes->width();

        notes->click();
        QVERIFY(!kinds(list->tiles()).contains(NotchWidget::Notes));
        QVERIFY(notes && notes->isLeaving());
        QVERIFY(notes->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Stops partway through the animation, where the leaving tile is narrower than its slot
        // but not yet gone, and its neighbour is strictly between its old and new positions.
        // Events are then processed so that pending layout work is done before geometry is read.
        fixture.motion.clock.advance(0.075);
        QCoreApplication::processEvents();
        QVERIFY(notes->width() > 0 && notes->width() < slot);
        QVERIFY(after->x() < afterLeft && after->x() > afterLeft - slot);
        fixture.motion.clock.advance(0.2);
        // processEvents() alone need not deliver a deleteLater(), so the deferred deletions are
        // sent explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!notes);
        // The neighbour moves by exactly the width of the removed tile, so no leftover gap remains
        // between the tiles.
        QCOMPARE(after->x(), afterLeft - slot);

        fixture.editing.toggle(NotchWidget::Music);
        WidgetChoice* music = fixture.tile(NotchWidget::Music);
        QVERIFY(music);
        // The tile already counts as offered while it still has no width; only the clock opens its
        // slot, to the same width the notes tile had.
        QCOMPARE(music->width(), 0);
        fixture.motion.clock.advance(0.3);
        QCOMPARE(music->width(), slot);
        QCOMPARE(kinds(list->tiles()), fixture.editing.available());
    }

    void kindWithoutRoomIsDimmedButStillAsked() {
        PickerFixture fixture({NotchPage(QStringLiteral("a"), {NotchWidget::Shelf})});
        WidgetChoice* clipboard = fixture.tile(NotchWidget::Clipboard);
        QVERIFY(!clipboard->fits());
        QCOMPARE(clipboard->toolTip(),
                 QStringLiteral("Kopiert: kein Platz — erst ein Widget entfernen oder verkleinern"));
        QCOMPARE(clipboard->accessibleName(), QStringLiteral("Kopiert"));
        QCOMPARE(clipboard->accessibleDescription(), QStringLiteral("Kein Platz auf dieser Seite"));
        // The dimmed tile still takes the click, but the draft must come out unchanged: the shelf
        // alone.
        clipboard->click();
        QCOMPARE(fixture.editing.draft(), QList<NotchWidget>{NotchWidget::Shelf});

        fixture.editing.toggle(NotchWidget::Shelf);
        QVERIFY(fixture.tile(NotchWidget::Clipboard)->fits());
        QCOMPARE(fixture.tile(NotchWidget::Clipboard)->toolTip(), QStringLiteral("Zuletzt Kopiertes"));
        QCOMPARE(fixture.tile(NotchWidget::Clipboard)->accessibleDescription(), QStringLiteral("Zur Seite hinzufügen"));
    }

    void sizeBarOffersTheWidgetsSizes_data() {
        QTest::addColumn<NotchWidget>("widget");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("note");
        // Qt Test turns a plain char literal into a QString from UTF-8, which is what the note
        // column needs and what keeps the umlauts intact.
        QTest::newRow("timer: all seven") << NotchWidget::Timer << 7 << "Größe wählen";
        QTest::newRow("shelf: one size") << NotchWidget::Shelf << 1 << "Nur diese Größe";
        QTest::newRow("controls: three") << NotchWidget::Controls << 3 << "Größe wählen";
    }
    void sizeBarOffersTheWidgetsSizes() {
        QFETCH(NotchWidget, widget);
        QFETCH(int, options);
        QFETCH(QString, note);
        // The widget is alone on its page, so the number of options depends on its kind and not on
        // neighbours.
        PickerFixture fixture({NotchPage(QStringLiteral("a"), {widget})});
        fixture.editing.select(widget);
        QCOMPARE(fixture.left<SizeBar>()->options().size(), options);
        QCOMPARE(fixture.left<SizeBar>()->note(), note);
    }

    void sizeWithoutRoomIgnoresPresses() {
        PickerFixture fixture;  // timer and music, both large, side by side
        fixture.editing.select(NotchWidget::Timer);
        SizeOption* wide = fixture.option(WidgetSize::WideLarge);
        QVERIFY(!wide->isAllowed());
        QCOMPARE(wide->toolTip(), QStringLiteral("Breit groß: kein Platz in der Reihe"));
        wide->click();
        // The draft records only sizes that were changed: it is empty while both widgets have
        // their initial size, and gains an entry for the timer once Small is pressed.
        QVERIFY(fixture.editing.draftSizes().isEmpty());

        SizeOption* large = fixture.option(WidgetSize::Large);
        QVERIFY(large->isChosen());
        QCOMPARE(large->toolTip(), QStringLiteral("Groß — so ist es jetzt"));
        QCOMPARE(large->accessibleName(), QStringLiteral("Größe Groß"));

        SizeOption* small = fixture.option(WidgetSize::Small);
        QCOMPARE(small->toolTip(), QStringLiteral("Timer als Klein"));
        small->click();
        QCOMPARE(fixture.editing.draftSizes().value(NotchWidget::Timer), WidgetSize::Small);
        // The same option objects are asked again after the press, so the bar must move the mark
        // between them and not build new ones.
        QVERIFY(small->isChosen());
        QVERIFY(!large->isChosen());
    }

    void footprintsOfTheSizes() {
        // Compared by position with allCases<WidgetSize>(), so a new or reordered size needs this
        // list changed too. The numbers fit cells of 6 by 9 with gaps of 2: two across make 2*6+2
        // = 14, five across 5*6+4*2 = 38, and two down 2*9+2 = 20.
        const QList<QSizeF> expected{{6, 9}, {14, 9}, {6, 20}, {14, 20}, {22, 20}, {30, 20}, {38, 20}};
        QList<QSizeF> glyphs;
        for (const WidgetSize size : allCases<WidgetSize>())
            glyphs.append(SizeBar::glyph(size));
        QCOMPARE(glyphs, expected);
    }

    void buttonsEndOrMarkTheEdit_data() {
        QTest::addColumn<bool>("canDelete");
        QTest::newRow("two pages: trash offered") << true;
        // Only the flag handed to the picker differs here; the store holds both standard pages in
        // either row.
        QTest::newRow("only page: no trash") << false;
    }
    void buttonsEndOrMarkTheEdit() {
        QFETCH(bool, canDelete);
        PickerFixture fixture(standardPages, canDelete);
        QCOMPARE(fixture.picker->trashButton() != nullptr, canDelete);
        QCOMPARE(fixture.picker->discardButton().accessibleName(), QStringLiteral("Verwerfen"));
        QCOMPARE(fixture.picker->applyButton().toolTip(), QStringLiteral("Übernehmen"));
        if (canDelete) {
            PressableButton& trash = *fixture.picker->trashButton();
            QCOMPARE(trash.accessibleName(), QStringLiteral("Seite entfernen"));
            // The press only marks the page; the tooltip then offers to take the mark back, and
            // the page is still in the store.
            trash.click();
            QVERIFY(fixture.editing.deleting());
            QCOMPARE(trash.toolTip(), QStringLiteral("Seite bleibt doch"));
        }
        fixture.editing.toggle(NotchWidget::Music);
        // Discarding must drop everything pending at once: the removed music widget and, in the
        // first row, the deletion mark as well. Hence both pages are still there and the first has
        // its old widgets.
        fixture.picker->discardButton().click();
        QVERIFY(!fixture.editing.pageId());
        QCOMPARE(fixture.pages.pages().size(), 2);
        QCOMPARE(fixture.pages.pages().first().widgets, standardPages.first().widgets);
    }

    void applyCommitsTheDraft() {
        PickerFixture fixture;
        fixture.editing.toggle(NotchWidget::Music);
        fixture.picker->applyButton().click();
        QVERIFY(!fixture.editing.pageId());
        QCOMPARE(fixture.pages.pages().first().widgets, QList<NotchWidget>{NotchWidget::Timer});
    }

    void slotBarShowsThePlacesDefaults_data() {
        QTest::addColumn<NotchSlotPlace>("place");
        QTest::addColumn<NotchSlot>("kind");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("closedLeft") << NotchSlotPlace::ClosedLeft << NotchSlot::PrimaryPercent << true;
        QTest::newRow("closedRight") << NotchSlotPlace::ClosedRight << NotchSlot::AgentBars << false;
        QTest::newRow("openLeft") << NotchSlotPlace::OpenLeft << NotchSlot::Clock << true;
        QTest::newRow("openRight") << NotchSlotPlace::OpenRight << NotchSlot::Battery << true;
        QTest::newRow("openLeftInner") << NotchSlotPlace::OpenLeftInner << NotchSlot::None << false;
        QTest::newRow("openRightInner") << NotchSlotPlace::OpenRightInner << NotchSlot::None << false;
    }
    void slotBarShowsThePlacesDefaults() {
        QFETCH(NotchSlotPlace, place);
        QFETCH(NotchSlot, kind);
        QFETCH(bool, automatic);
        PickerFixture fixture;
        fixture.editing.select(place);
        SlotBar& bar = *fixture.left<SlotBar>();
        // A literal count, so adding or removing a slot kind means updating it.
        QCOMPARE(bar.options().size(), 37);
        // Collects all marked options instead of stopping at the first, so a second mark would
        // fail the comparison.
        QList<NotchSlot> chosen;
        for (const SlotOption* option : bar.options())
            if (option->isChosen())
                chosen.append(option->kind());
        QCOMPARE(chosen, QList<NotchSlot>{kind});
        QCOMPARE(bar.automaticSwitch().isChecked(), automatic);
    }

    void slotOptionWritesTheKindAndLeavesAutomatic() {
        PickerFixture fixture;
        fixture.editing.select(NotchSlotPlace::OpenLeft);
        SlotBar& bar = *fixture.left<SlotBar>();
        QVERIFY(bar.automaticSwitch().isChecked());
        // Options are found by their kind's index in allCases<NotchSlot>(), which relies on the
        // bar listing them in that same order.
        bar.options().at(allCases<NotchSlot>().indexOf(NotchSlot::Battery))->click();
        const RawDefaults<Defaults> stored(fixture.defaults);
        QCOMPARE(stored.storedValue(QStringLiteral("notchSlot.openLeft")).toString(), QStringLiteral("battery"));
        // Picking a kind writes the kind alone. The automatic setting stays unstored and its
        // registered default keeps the switch on.
        QVERIFY(!stored.storedValue(QStringLiteral("notchSlotAuto.openLeft")).isValid());
        QVERIFY(bar.automaticSwitch().isChecked());
        QVERIFY(bar.options().at(allCases<NotchSlot>().indexOf(NotchSlot::Battery))->isChosen());
        // The kind is already in the settings store with the session still open, so slot choices
        // do not wait for the apply button.
        QVERIFY(fixture.editing.pageId());

        bar.automaticSwitch().click();
        // Switching off stores an explicit false, distinct from the missing value before, and
        // leaves the chosen kind as it was.
        QCOMPARE(stored.storedValue(QStringLiteral("notchSlotAuto.openLeft")), QVariant(false));
        QCOMPARE(stored.storedValue(QStringLiteral("notchSlot.openLeft")).toString(), QStringLiteral("battery"));
    }

    void slotBarCentresTheChosenKindOnlyWhenItNamesOne() {
        PickerFixture fixture;
        const RawDefaults<Defaults> stored(fixture.defaults);
        // Both raw values are stored before either place is selected, so each bar starts out from
        // them.
        stored.set(QStringLiteral("notchSlot.openRight"), QStringLiteral("weekNumber"));
        stored.set(QStringLiteral("notchSlot.openLeft"), QStringLiteral("noSuchKind"));
        fixture.editing.select(NotchSlotPlace::OpenRight);
        SlotBar& right = *fixture.left<SlotBar>();
        QVERIFY(right.row().horizontalScrollBar()->value() > 0);
        const SlotOption* chosen = right.options().at(allCases<NotchSlot>().indexOf(NotchSlot::WeekNumber));
        // Measured in the viewport's coordinates, so scrolling is taken into account. One pixel of
        // tolerance covers integer halving: an option 36 wide has its centre at 17, not 18.
        const int middle = chosen->mapTo(right.row().viewport(), chosen->rect().center()).x();
        QVERIFY2(qAbs(middle - right.row().viewport()->width() / 2) <= 1, qPrintable(QString::number(middle)));

        fixture.editing.select(NotchSlotPlace::OpenLeft);
        SlotBar& left = *fixture.left<SlotBar>();
        // An unknown name must not fall back to the place's default: OpenLeft would otherwise mark
        // Clock. With no option marked there is nothing to centre, and the row stays at its start.
        QVERIFY(!left.chosen());
        for (const SlotOption* option : left.options())
            QVERIFY(!option->isChosen());
        QCOMPARE(left.row().horizontalScrollBar()->value(), 0);
    }
};

KELTO_TEST(WidgetPickerTest)
#include "WidgetPickerTest.moc"
