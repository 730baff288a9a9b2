#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeGesture.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/pages/SlotArrangement.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeHaptics.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

using Outcome = ArrangeGesture::Outcome;
using Kind = ArrangeGesture::Event::Kind;

// Page "a": timer and music, both large, side by side; page "b": calendar.
const QString twoPages = QStringLiteral(
    R"([{"id":"a","widgets":["timer","music"],"spots":{"timer":[0,0],"music":[3,0]}},)"
    R"({"id":"b","widgets":["calendar"]}])");
const QString timerAlone = QStringLiteral(R"([{"id":"a","widgets":["timer"]},{"id":"b","widgets":["music"]}])");

// The grid of every page, and the frames of page "a" as its views report
// them: columns are 81 apart, a large widget 229 × 129.
const QRectF grid(20, 40, 472, 129);
const QRectF timerFrame(20, 40, 229, 129);
const QRectF musicFrame(263, 40, 229, 129);
const QRectF timerGrip(237, 157, 12, 12);
const QRectF seamHandle(252, 60, 8, 90);  // on the boundary 7 left of column 3
const QRectF pillA(200, 5, 30, 20);
const QRectF pillB(240, 5, 30, 20);
const QRectF slotGrip(2, 60, 6, 20);

// A gesture over a real page store and edit session, on a manual clock,
// with the frames of page "a" reported; the card is open on page "a".
class Rig {
public:
    explicit Rig(const QString& pages = twoPages)
        : m_defaults(m_home.path("defaults.json"), test::plainCommandLine),
          m_haptics(m_defaults, fakeHaptics) {
        RawDefaults(m_defaults).set(QStringLiteral("notchPages"), pages);
        RawDefaults(m_defaults).set(QStringLiteral("notchHaptics"), true);
        store = std::make_unique<NotchPages>(m_defaults, editing, offers);
        editing.attach(*store, m_defaults);
        const QString a = QStringLiteral("a");
        targets.setGrid(a, grid);
        targets.setGrid(QStringLiteral("b"), grid);
        targets.set(NotchWidget::Timer, a, timerFrame);
        targets.set(NotchWidget::Music, a, musicFrame);
        targets.setGrip(NotchWidget::Timer, a, timerGrip);
        targets.setSeam({NotchWidget::Timer, NotchWidget::Music}, a, seamHandle);
        targets.setPage(a, pillA);
        targets.setPage(QStringLiteral("b"), pillB);
        targets.setSlotGrip(NotchSlotPlace::OpenLeft, slotGrip);
        gesture = std::make_unique<ArrangeGesture>(
            ArrangeGesture::Services{editing, *store, m_defaults, m_haptics, clock, drag, targets},
            ArrangeGesture::Card{.currentPage = [this] { return current; },
                                 .jump = [this](int page) { jumps.append(page); },
                                 .isOpen = [this] { return open; }});
    }

    Outcome down(QPointF p, bool onControl = false) { return gesture->handle({Kind::Down, p, onControl}); }
    Outcome move(QPointF p) { return gesture->handle({Kind::Dragged, p}); }
    Outcome up(QPointF p) { return gesture->handle({Kind::Up, p}); }
    // Presses at `p` and holds until the item is lifted.
    void lift(QPointF p) {
        down(p);
        clock.advance(ArrangeGesture::holdSeconds);
    }
    // Edits page "a" before the press, as after an earlier drag.
    void editPageA() { editing.begin(*store->page(QStringLiteral("a")), false); }

    Defaults& defaults() { return m_defaults; }
    std::optional<NotchPage> page(const QString& id) const { return store->page(id); }
    WidgetSize draftSize(NotchWidget widget) const {
        const auto sizes = editing.draftSizes();
        return sizes.contains(widget) ? sizes.value(widget) : offers.defaultSize(widget);
    }

    test::TestHome m_home;
    Defaults m_defaults;
    FakeHaptics fakeHaptics;
    HapticFeedback m_haptics;
    ManualClock clock;
    WidgetOffers offers;
    PageEditing editing{offers};
    std::unique_ptr<NotchPages> store;
    ArrangeDrag drag;
    ArrangeTargets targets;
    std::unique_ptr<ArrangeGesture> gesture;
    QString current = QStringLiteral("a");
    bool open = true;
    QList<int> jumps;
};

}  // namespace

// Press-and-hold arranging: when a press becomes a drag, what it finds under
// the pointer, and what following and dropping change.
class ArrangeGestureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startingADrag_data() {
        QTest::addColumn<bool>("editing");    // page "a" is under edit before the press
        QTest::addColumn<bool>("onControl");  // the press hits a control inside the widget
        QTest::addColumn<double>("moveBy");   // sideways before the hold ends; 0: none
        QTest::addColumn<double>("releaseAfter");  // seconds after the press
        QTest::addColumn<bool>("lifted");
        QTest::addColumn<int>("haptics");  // the lift's, and a first step's
        QTest::addColumn<Outcome>("release");

        QTest::newRow("short click") << false << false << 0.0 << 0.2 << false << 0 << Outcome::Pass;
        QTest::newRow("held") << false << false << 0.0 << 0.4 << true << 1 << Outcome::ReleaseOffWindow;
        QTest::newRow("moved 8 stays armed")
            << false << false << 8.0 << 0.4 << true << 1 << Outcome::ReleaseOffWindow;
        QTest::newRow("moved past 8 cancels") << false << false << 8.5 << 0.4 << false << 0 << Outcome::Pass;
        QTest::newRow("moved past 8 while editing")
            << true << false << 8.5 << 0.0 << true << 2 << Outcome::ReleaseOffWindow;
        QTest::newRow("control") << false << true << 0.0 << 0.4 << false << 0 << Outcome::Pass;
    }

    void startingADrag() {
        QFETCH(bool, editing);
        QFETCH(bool, onControl);
        QFETCH(double, moveBy);
        QFETCH(double, releaseAfter);
        QFETCH(bool, lifted);
        QFETCH(int, haptics);
        QFETCH(Outcome, release);
        Rig rig;
        if (editing)
            rig.editPageA();
        const QPointF press(60, 80);

        QCOMPARE(rig.down(press, onControl), Outcome::Pass);
        if (moveBy > 0) {
            const Outcome moved = rig.move(press + QPointF(moveBy, 0));
            QCOMPARE(moved, editing ? Outcome::Swallow : Outcome::Pass);
        }
        rig.clock.advance(releaseAfter);
        QCOMPARE(rig.drag.item().has_value(), lifted);
        QCOMPARE(rig.editing.pageId().has_value(), lifted);
        if (lifted) {
            QVERIFY(rig.drag.item() == ArrangeItem::widget(NotchWidget::Timer));
            QCOMPARE(rig.drag.grab(), QSizeF(40, 40));
            QCOMPARE(rig.editing.pageId(), QStringLiteral("a"));
        }
        QCOMPARE(rig.fakeHaptics.calls().size(), haptics);
        QCOMPARE(rig.up(press), release);
        QVERIFY(!rig.drag.item());
    }

    // A press on the closed card, or one that finds nothing, starts nothing;
    // a down while an item is lifted (its release was lost) puts the item
    // down without landing it.
    void pressesThatLiftNothing() {
        Rig rig;
        rig.open = false;
        rig.lift({60, 80});
        QVERIFY(!rig.drag.item());
        rig.open = true;
        rig.lift({10, 175});
        QVERIFY(!rig.drag.item());

        rig.lift({60, 80});
        QVERIFY(rig.move(pillB.center()) == Outcome::Swallow);
        QVERIFY(rig.drag.target());
        QCOMPARE(rig.down({500, 500}), Outcome::Pass);
        QVERIFY(!rig.drag.item());
        QVERIFY(!rig.drag.target());
        QCOMPARE(rig.up({500, 500}), Outcome::Pass);
        QVERIFY(rig.page(QStringLiteral("a"))->widgets.contains(NotchWidget::Timer));
    }

    // Sizes are measured in points: a large timer (229 × 129) dragged
    // by the grip takes the offered size nearest to the wanted one that has
    // room; on equal scores the size listed first stays.
    void resizeChoosesNearestSizeWithRoom_data() {
        QTest::addColumn<QPointF>("by");
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<int>("haptics");
        QTest::newRow("a column narrower") << QPointF(-81, 0) << WidgetSize::Small << 2;
        QTest::newRow("nearer large") << QPointF(-40, 0) << WidgetSize::Large << 1;
        QTest::newRow("halfway: small listed first") << QPointF(-40.5, 0) << WidgetSize::Small << 2;
        QTest::newRow("wider, but music is in the way") << QPointF(81, 0) << WidgetSize::Large << 1;
        QTest::newRow("a row shorter weighs less than a column") << QPointF(-10, -70) << WidgetSize::Large << 1;
    }

    void resizeChoosesNearestSizeWithRoom() {
        QFETCH(QPointF, by);
        QFETCH(WidgetSize, size);
        QFETCH(int, haptics);
        Rig rig;
        rig.editPageA();
        const QPointF grip = timerGrip.center();
        rig.down(grip);
        QCOMPARE(rig.move(grip + by), Outcome::Swallow);
        QVERIFY(rig.drag.item() == ArrangeItem::resize(NotchWidget::Timer));
        QCOMPARE(rig.draftSize(NotchWidget::Timer), size);
        QCOMPARE(rig.fakeHaptics.calls().size(), haptics);
    }

    // The seam between timer and music stops at the boundaries 2, 3 and 4
    // (155, 236 and 317 points into the grid); the pointer takes the
    // nearest, and halfway between two the lower stays.
    void seamTakesNearestStop() {
        Rig rig;
        rig.editPageA();
        rig.down(seamHandle.center());
        const QList<std::pair<double, WidgetSize>> steps = {
            {195.5, WidgetSize::Small}, {236, WidgetSize::Large}, {277, WidgetSize::LargeMedium}};
        for (const auto& [x, timerSize] : steps) {
            rig.move({grid.left() + x, 100});
            QCOMPARE(rig.draftSize(NotchWidget::Timer), timerSize);
        }
        QCOMPARE(rig.draftSize(NotchWidget::Music), WidgetSize::Small);
    }

    // The outer left slot's size grip: more than 24 points towards the notch
    // makes it large, more than 24 away makes it normal again.
    void slotSizeGripSwitchesPast24Points() {
        Rig rig;
        rig.editPageA();
        const QPointF press = slotGrip.center();
        rig.down(press);
        const QList<std::pair<double, bool>> steps = {{24, false}, {25, true}, {0, true}, {-24, true}, {-25, false}};
        for (const auto& [dx, large] : steps) {
            rig.move(press + QPointF(dx, 0));
            QCOMPARE(SlotArrangement::isLarge(NotchSlotPlace::OpenLeft, rig.defaults()), large);
        }
        rig.up(press);

        // With a kind in the inner place beside it, the grip is not there.
        RawDefaults(rig.defaults()).set(QStringLiteral("notchSlot.openLeftInner"), QStringLiteral("clock"));
        rig.down(press);
        rig.move(press + QPointF(25, 0));
        QVERIFY(!rig.drag.item());
        QVERIFY(!SlotArrangement::isLarge(NotchSlotPlace::OpenLeft, rig.defaults()));
    }

    // Below the grid a widget asks for a new page; a widget alone on its
    // page gets none. Only an accepted drop moves it, and the card shows
    // the new page a moment later.
    void dropBelowTheGrid_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("beside music") << twoPages << true;
        QTest::newRow("alone") << timerAlone << false;
    }

    void dropBelowTheGrid() {
        QFETCH(QString, pages);
        QFETCH(bool, accepts);
        Rig rig(pages);
        rig.lift({60, 80});
        rig.move({60, grid.bottom() + 16});
        QVERIFY(!rig.drag.target());
        rig.move({60, grid.bottom() + 17});
        QVERIFY(rig.drag.target() == ArrangeTarget::newPage(accepts));
        const int pagesBefore = int(rig.store->pages().size());

        QCOMPARE(rig.up({60, grid.bottom() + 17}), Outcome::ReleaseOffWindow);
        QVERIFY(!rig.drag.target());
        QCOMPARE(int(rig.store->pages().size()), pagesBefore + (accepts ? 1 : 0));
        QVERIFY(rig.jumps.isEmpty());
        rig.clock.advance(ArrangeGesture::jumpDelaySeconds);
        QCOMPARE(rig.jumps, accepts ? QList<int>{2} : QList<int>{});
        if (accepts)
            QCOMPARE(rig.store->pages().at(1).widgets, QList<NotchWidget>{NotchWidget::Timer});
    }

    // Dropped on another page's pill, the widget moves there and the card
    // shows that page 0.05 s later; on the shown page's own pill the widget
    // stays on its page.
    void dropOnPagePill() {
        Rig rig;
        rig.lift({60, 80});
        rig.move(pillA.center());
        QVERIFY(!rig.drag.target() || rig.drag.target()->kind() != ArrangeTarget::Kind::Page);
        rig.move(pillB.center() + QPointF(0, pillB.height() / 2 + 5));  // within the drop slop
        QVERIFY(rig.drag.target() == ArrangeTarget::page(QStringLiteral("b"), true));

        QCOMPARE(rig.up(pillB.center()), Outcome::ReleaseOffWindow);
        QVERIFY(rig.page(QStringLiteral("b"))->widgets.contains(NotchWidget::Timer));
        QVERIFY(!rig.page(QStringLiteral("a"))->widgets.contains(NotchWidget::Timer));
        rig.clock.advance(0.03);
        QVERIFY(rig.jumps.isEmpty());
        rig.clock.advance(0.03);
        QCOMPARE(rig.jumps, QList<int>{2});
    }
};

KELTO_TEST(ArrangeGestureTest)
#include "ArrangeGestureTest.moc"
