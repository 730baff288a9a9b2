/*
 * Drives the panel controller through a fixture that supplies the pointer, clock, settings and
 * fake windows, and checks when the card opens, closes, scrolls, moves and takes or returns the
 * keyboard. Two flags on the card carry most of the state: hovering, which follows the pointer and
 * the open delay, and pinned, which the hot key, a drag-out or setPinned() turns on. Either flag
 * alone keeps the latency activity running, so many tests set one and watch the other. Each test
 * that needs a panel builds its own fixture, so no state passes from one test to the next.
 */
#include "support/PanelFixture.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"

#include "app/AppServices.h"
#include "core/FrameClock.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeGesture.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/panel/DragOut.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/PageMotion.h"
#include "model/panel/ScrollSample.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using kelto::test::PanelFixture;

// Qt Test runs each private slot as a test function of its own, so a helper added here must stay
// out of the slots section.
class NotchPanelControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restingPointerOpensAfterTheDelayOnly() {
        PanelFixture f;
        // Coming from far away, the next move only arms the delay; a slide along the edge would
        // open the card at once.
        f.moveTo(f.farAway());
        f.moveTo(f.triggerCentre());
        QVERIFY(f.controller().hover().pending());
        // At 0.8 of the delay the card is still shut. The further 0.4 below makes 1.2 in all, so
        // the opening falls between the two checks however long the delay is.
        f.passOpenDelay(0.8 * PanelFixture::openDelay);
        QVERIFY(!f.card().hovering());
        // No further move is needed: the delay alone opens the card.
        f.passOpenDelay(0.4 * PanelFixture::openDelay);
        QVERIFY(f.card().hovering());
        // One opening gives one haptic call and one running activity; a card that opened twice
        // would show up in these counts.
        QCOMPARE(f.haptics().calls().size(), 1);
        QCOMPARE(f.activities().running(), 1);
    }

    void leavingBeforeTheDelayNeverOpens() {
        PanelFixture f;
        f.moveTo(f.farAway());
        f.moveTo(f.triggerCentre());
        f.moveTo(f.farAway());
        // Leaving must cancel the pending opening itself, or the delay would run out later with
        // the pointer elsewhere.
        QVERIFY(!f.controller().hover().pending());
        // Well past the open delay, the card has not reported opening.
        QSignalSpy opened(&f.card(), &NotchCardState::hoveringChanged);
        f.passOpenDelay(3 * PanelFixture::openDelay);
        // The spy also catches a card that opened and shut again within the three delays, which
        // the final state alone would miss.
        QVERIFY(opened.isEmpty());
        QVERIFY(!f.card().hovering());
    }

    void slidingAlongTheEdgeOpensAtOnce() {
        PanelFixture f;
        const QRectF zone = f.controller().placement().triggerZone();
        // The first point is 3 pt left of the zone at the zone's mid-height, so the second move
        // runs purely sideways along the edge. No time is passed, so the delay cannot be what
        // opens the card.
        f.moveTo({zone.x() - 3, zone.center().y()});
        f.moveTo(zone.center());
        QVERIFY(f.card().hovering());
        QVERIFY(!f.controller().hover().pending());
    }

    void sideEntryOffWaitsForTheDelay() {
        PanelFixture f;
        // The setting changes after the fixture has built its panel, so the controller has to
        // notice it while running. The moves are the same as in the slide that opens at once.
        RawDefaults(f.defaults()).set(QStringLiteral("notchSideEntry"), false);
        const QRectF zone = f.controller().placement().triggerZone();
        f.moveTo({zone.x() - 3, zone.center().y()});
        f.moveTo(zone.center());
        QVERIFY(!f.card().hovering());
        QVERIFY(f.controller().hover().pending());
    }

    void aSweepAcrossTheZoneIntoTheCardOpens() {
        PanelFixture f;
        const QRectF zone = f.controller().placement().triggerZone();
        const QRectF card = f.controller().placement().cardFrame();
        // One event from far left of the zone to inside the card, beside it,
        // running along the edge.
        const qreal y = zone.center().y();
        // Neither end of this movement lies in the trigger zone. The card can open only if the
        // path between the two points is tested, not just where the pointer lands.
        f.moveTo({card.x() - 200, y});
        f.moveTo({zone.x() + zone.width() + 20, y});
        // Guards the test's own geometry: with a card too narrow to reach 20 pt past the zone, the
        // sweep would end outside it and prove nothing.
        QVERIFY(card.contains(QPointF(zone.x() + zone.width() + 20, y)));
        QVERIFY(f.card().hovering());
    }

    void aHoverOpenedCardClosesOnTheFirstMoveOutside() {
        PanelFixture f;
        f.moveTo(f.triggerCentre());
        f.passOpenDelay();
        QVERIFY(f.card().hovering());
        f.moveTo(f.controller().placement().cardFrame().center());
        // Once the card is open its whole frame counts as inside, not just the trigger zone that
        // opened it.
        QVERIFY(f.card().hovering());
        f.moveTo(f.farAway());
        // No time is passed before this check: opening waits for a delay, closing does not. The
        // activity has to end with the card.
        QVERIFY(!f.card().hovering());
        QCOMPARE(f.activities().running(), 0);
    }

    void aPinnedCardStaysWhenThePointerLeaves() {
        PanelFixture f;
        f.moveTo(f.triggerCentre());
        f.passOpenDelay();
        QVERIFY(f.card().hovering());
        f.controller().setPinned(true, true);
        f.moveTo(f.farAway());
        QVERIFY(f.card().pinned());
        // The pointer's leaving still clears hovering. The pin alone holds the card open, so the
        // two flags must be kept apart.
        QVERIFY(!f.card().hovering());
        QVERIFY(f.chrome().cardOpen());
    }

    void aPressBegunInTheCardKeepsItOpenUntilRelease() {
        PanelFixture f;
        f.moveTo(f.triggerCentre());
        f.passOpenDelay();
        QVERIFY(f.card().hovering());
        const QPointF inCard = f.controller().placement().cardFrame().center();
        f.moveTo(inCard);
        // The first argument tells whether the press fell in the card; the outside-click test
        // passes false for the opposite case. The press is also given to the fixture's pointer, so
        // that the button counts as held during the move out.
        f.controller().hover().localPress(true, true);
        f.press(inCard);
        f.moveTo(f.farAway());
        // The same move closes a hover-opened card when no button is down. Here the closing is put
        // off, so a drag begun in the card is not cut short.
        QVERIFY(f.card().hovering());
        f.release(f.farAway());
        // The release itself settles the postponed closing; no further move is needed.
        QVERIFY(!f.card().hovering());
    }

    void theHotKeyTogglesThePinnedCard() {
        PanelFixture f;
        f.controller().togglePinned();
        QVERIFY(f.card().pinned());
        // Pinning by key brings the keyboard along and starts watching for clicks outside. The
        // second toggle has to undo the watch as well as the pin, or a later click would act on a
        // closed card.
        QCOMPARE(f.ownWindows().focusWindow(), f.window().windowId());
        QVERIFY(f.controller().hover().outsideClickArmed());
        f.controller().togglePinned();
        QVERIFY(!f.card().pinned());
        QVERIFY(!f.chrome().cardOpen());
        QVERIFY(!f.controller().hover().outsideClickArmed());
        // A hover-opened card closes too.
        f.moveTo(f.triggerCentre());
        f.passOpenDelay();
        QVERIFY(f.card().hovering());
        // The toggle goes by whether the card is open, not by the pin alone. Otherwise a press of
        // the key on a hovered card would pin it instead of closing it.
        f.controller().togglePinned();
        QVERIFY(!f.card().hovering());
        QVERIFY(!f.card().pinned());
    }

    void theHotKeyDoesNothingWhileThePanelIsHidden() {
        PanelFixture f;
        f.window().hide();
        f.controller().togglePinned();
        // With the window hidden a pin would go unseen, and the panel would come back already
        // open.
        QVERIFY(!f.card().pinned());
    }

    void unpinningAClosedCardOnlyEndsTheEditAndTheClickWatch() {
        PanelFixture f;
        // Read after the fixture is built, so activities begun during its set-up do not count.
        const int begun = f.activities().begun();
        f.editing().begin(NotchPage(QStringLiteral("start"), {NotchWidget::Timer}), false);
        QVERIFY(f.editing().pageId());
        f.controller().setPinned(false, true);
        QVERIFY(!f.editing().pageId());
        // The total of begun activities is compared, not the running ones: a card that opened for
        // an instant and shut again would leave the running count unchanged but raise this one.
        QCOMPARE(f.activities().begun(), begun);
    }

    void aClickOutsideClosesAPinnedCardButNotAClickInIt() {
        PanelFixture f;
        f.controller().setPinned(true, true);
        // First a press inside, which must leave the pin alone, then one outside, which ends it.
        // The order matters, since the second press closes the card.
        f.controller().hover().localPress(true, true);
        QVERIFY(f.card().pinned());
        f.controller().hover().localPress(false, true);
        QVERIFY(!f.card().pinned());
    }

    // The hold passes through three states: Holding from the start of the drag, Back once the
    // pointer has returned to the card, and None when it leaves again. Only that last leaving
    // unpins, so the card is still there for an item brought back.
    void aShelfItemDraggedOutKeepsTheCardUntilBackInAndOutAgain() {
        PanelFixture f;
        f.moveTo(f.triggerCentre());
        f.passOpenDelay();
        QVERIFY(f.card().hovering());
        // A card tells the program's one drag-out, which the panel follows.
        f.controller().services().dragOut.begin();
        // The drag pins a card that was open by hover alone; without the pin, the first move
        // outside would close it under the drag.
        QVERIFY(f.card().pinned());
        QCOMPARE(f.controller().pins().dragOutHold(), DragOutHold::Holding);
        f.moveTo(f.farAway());
        QVERIFY(f.card().pinned());
        f.moveTo(f.controller().placement().cardFrame().center());
        QCOMPARE(f.controller().pins().dragOutHold(), DragOutHold::Back);
        f.moveTo(f.farAway());
        QVERIFY(!f.card().pinned());
        QCOMPARE(f.controller().pins().dragOutHold(), DragOutHold::None);
    }

    void theLatencyActivityRunsOnceWhileOpen() {
        PanelFixture f;
        const int begun = f.activities().begun();
        // The flags are set on the card directly, without pointer or key, so the activity must
        // follow the card's state and not the path that changed it.
        f.card().setHovering(true);
        f.card().setHovering(true);
        f.card().setPinned(true);
        QCOMPARE(f.activities().running(), 1);
        QCOMPARE(f.activities().begun(), begun + 1);
        // The pin still holds, so the activity goes on. In all, hovering on, hovering on again and
        // pinned on make one start, and only clearing the last flag ends it.
        f.card().setHovering(false);
        QCOMPARE(f.activities().running(), 1);
        f.card().setPinned(false);
        QCOMPARE(f.activities().running(), 0);
    }

    // The warm-up lays the card out unseen: the window is transparent from
    // the moment it first shows, and visible once the card is closed.
    void theWarmUpLeavesTheCardClosedAndVisible() {
        PanelFixture f;
        // The fake window remembers its opacity at the first showing. Comparing with a filled
        // optional also fails if the window was never shown.
        QCOMPARE(f.window().opacityWhenFirstShown, std::optional<qreal>(0));
        QVERIFY(!f.card().pinned());
        QVERIFY(!f.card().instant());
        QCOMPARE(f.window().opacity(), 1.0);
        // Laying the card out must not leave an activity running, as an open card would.
        QCOMPARE(f.activities().running(), 0);
    }

    void aPinDuringTheWarmUpSurvivesIt() {
        PanelFixture f;
        NotchPanelController& c = f.controller();
        // A second controller whose warm-up is still running.
        ManualClock clock;
        // This clock is never advanced in the test. The warm-up ends while QTRY_VERIFY below runs
        // the event loop.
        FrameClock frames(clock);
        const NotchPanelServices& s = c.services();
        // Everything but the clock and the frame clock is borrowed from the fixture's controller.
        // The second controller is declared after all of them and is therefore destroyed first,
        // while what it was given still exists.
        const NotchPanelServices services{.defaults = s.defaults,
                                          .displays = s.displays,
                                          .clock = clock,
                                          .frames = frames,
                                          .pageEditing = s.pageEditing,
                                          .haptics = s.haptics,
                                          .input = s.input,
                                          .cursor = s.cursor,
                                          .windowFocus = s.windowFocus,
                                          .ownWindows = s.ownWindows,
                                          .dragPasteboard = s.dragPasteboard,
                                          .windowHints = s.windowHints,
                                          .activities = s.activities,
                                          .desktopMotion = s.desktopMotion,
                                          .pages = s.pages,
                                          .arrangeDrag = s.arrangeDrag,
                                          .arrangeTargets = s.arrangeTargets,
                                          .dragOut = s.dragOut};
        NotchPanelController late(NotchPlacement::Center, std::nullopt, NotchTrigger{}, services);
        // Short durations keep the wait below brief. They are set before show(), so they are in
        // place when the panel first appears.
        late.hover().setWarmUpDurations(30, 10);
        late.show([&f](NotchPanelController&) {
            return std::make_unique<test::FakePanelWindow>(f.ownWindows(), 0x5b2);
        });
        // No event loop runs between show() and this call, so the pin lands while the warm-up is
        // still under way.
        late.setPinned(true, true);
        QTRY_VERIFY(!late.hover().warmingUp());
        // The warm-up closes the card when it is done, but it must leave a pin that came from
        // outside.
        QVERIFY(late.chrome().card().pinned());
    }

    void applyMovesOnlyOnChangeOrForce() {
        PanelFixture f;
        const int frames = f.window().frames;
        f.controller().placement().apply(NotchPlacement::Center, std::nullopt, false);
        // Center is already the current placement, so without force the window's frame is not set
        // again. With force the same placement sets it exactly once more.
        QCOMPARE(f.window().frames, frames);
        f.controller().placement().apply(NotchPlacement::Center, std::nullopt, true);
        QCOMPARE(f.window().frames, frames + 1);
        QVERIFY(f.window().lastFrameAnimated);
        // With motion reduced the move to Left still happens, because the placement differs, but
        // it jumps instead of gliding. The forced move above left the flag true, so the check
        // cannot pass on an old value.
        RawDefaults(f.defaults()).set(QStringLiteral("notchMotion"), QStringLiteral("reduced"));
        f.controller().placement().apply(NotchPlacement::Left, std::nullopt, false);
        QVERIFY(!f.window().lastFrameAnimated);
        QCOMPARE(f.controller().placement().place(), NotchPlacement::Left);
    }

    // The running panel follows the desktop's reduce-motion setting: a move
    // after the desktop switched it on is not animated, one after it switched
    // it off again is.
    void moveFollowsTheDesktopsReduceMotion() {
        PanelFixture f;
        FakeDesktopMotion& desktop = f.services().fakes().desktopMotion();
        desktop.setReduceMotion(true);
        f.controller().placement().apply(NotchPlacement::Left, std::nullopt, false);
        QVERIFY(!f.window().lastFrameAnimated);
        // The next placement is Right because it has to differ from Left: an unforced move to the
        // same place sets no frame, and the flag would keep its old value.
        desktop.setReduceMotion(false);
        f.controller().placement().apply(NotchPlacement::Right, std::nullopt, false);
        QVERIFY(f.window().lastFrameAnimated);
        QCOMPARE(f.controller().placement().place(), NotchPlacement::Right);
    }

    void wheelStepsPageTheOpenCard() {
        PanelFixture f;
        f.controller().setPinned(true, true);
        QSignalSpy requests(&f.chrome().section(), &NotchSectionState::requested);
        ScrollSample line;
        line.dx = -1;  // one notch of a sideways wheel
        line.time = 1;
        // False means the event was used up by the paging; true, as for the vertical step below,
        // means it is left for others.
        QVERIFY(!f.controller().scrolling().handleScroll(line));
        QCOMPARE(requests.size(), 1);
        // The signs are opposite: a sideways delta of -1 asks for the section one step ahead, +1.
        QCOMPARE(requests.at(0).at(0).value<NotchSectionRequest>(), NotchSectionRequest::step(1));
        ScrollSample vertical;
        vertical.dy = -1;
        vertical.time = 2;
        QVERIFY(f.controller().scrolling().handleScroll(vertical));
        QCOMPARE(requests.size(), 1);
        // With swiping switched off the very event that paged before is passed on, and the count
        // of requests stays at one.
        RawDefaults(f.defaults()).set(QStringLiteral("notchSwipe"), false);
        line.time = 3;
        QVERIFY(f.controller().scrolling().handleScroll(line));
        QCOMPARE(requests.size(), 1);
    }

    // A swipe whose events stop without an end (its last events were lost)
    // is let go once it has been silent for a while: the strip springs to
    // its page instead of hanging where the fingers left it.
    void aSwipeThatFallsSilentIsLetGo() {
        PanelFixture f;
        f.controller().setPinned(true, true);
        const PageMotion& strip = f.chrome().pages();
        ScrollSample sample;
        // A precise sample with a phase is a finger gesture, which moves the strip along; the
        // plain wheel notch above steps by whole pages instead.
        sample.precise = true;
        sample.dx = -30;
        sample.phase = ScrollPhase::Began;
        sample.time = 1;
        f.controller().scrolling().handleScroll(sample);
        sample.phase = ScrollPhase::Changed;
        sample.time = 1.016;
        f.controller().scrolling().handleScroll(sample);
        QVERIFY(strip.isMoving());
        // Moving without springing means the strip is still held by the fingers. No sample with an
        // end phase follows, so only the silence can release it.
        QVERIFY(!strip.isSpringing());
        // The silence is measured on the fixture's clock, not by the samples' own times. After 0.3
        // s the strip is still held and after 0.4 s in all it is let go, so the limit lies between
        // the two.
        f.services().clock().advance(0.3);
        QVERIFY(!strip.isSpringing());
        f.services().clock().advance(0.1);
        QVERIFY(strip.isSpringing());
    }

    // The arrange gesture works on the page the card shows and only while
    // the card is open; its page jumps are the card's section requests. A
    // lifted item keeps the card open when the program loses activation.
    void arrangingFollowsTheCard() {
        PanelFixture f;
        AppServices& services = f.services().services();
        const QString page = services.pages().pages().first().id;
        f.chrome().section().setName(page);
        // The target spans x 20 to 249 and y 40 to 169, so the press at (60, 80) used below falls
        // on the timer widget.
        services.arrangeTargets().set(NotchWidget::Timer, page, QRectF(20, 40, 229, 129));
        ArrangeGesture& arrange = f.controller().arrange();
        // A hold is a press followed by nothing but time: the clock moves by exactly the hold
        // time, with no movement and no release.
        const auto hold = [&] {
            arrange.handle({ArrangeGesture::Event::Kind::Down, {60, 80}});
            f.services().clock().advance(ArrangeGesture::holdSeconds);
        };
        hold();
        // The press and the target are the same as in the hold that lifts the widget below; only
        // the closed card makes the difference.
        QVERIFY(!services.arrangeDrag().item());
        f.controller().setPinned(true, true);
        hold();
        QVERIFY(services.arrangeDrag().item() == ArrangeItem::widget(NotchWidget::Timer));
        // Lifting an item also starts editing the page it lies on, so the page does not have to be
        // opened for editing first.
        QCOMPARE(f.editing().pageId(), page);
        // Both the gesture and the edit it began are cleared, so that the lifted item alone can
        // keep the card open in the next part.
        arrange.reset();
        f.editing().cancel();

        services.arrangeDrag().setItem(ArrangeItem::slot(NotchSlotPlace::OpenLeft));
        f.ownWindows().setActive(false);
        QVERIFY(f.card().pinned());
        // The item is let go first. The program is then made active again, so that losing
        // activation is a real change the second time.
        services.arrangeDrag().setItem(std::nullopt);
        f.ownWindows().setActive(true);
        f.ownWindows().setActive(false);
        QVERIFY(!f.card().pinned());
    }

    void scrollingPassesThroughWhileAPageIsEdited() {
        PanelFixture f;
        f.controller().setPinned(true, true);
        f.editing().begin(NotchPage(QStringLiteral("start"), {NotchWidget::Timer}), false);
        QSignalSpy requests(&f.chrome().section(), &NotchSectionState::requested);
        ScrollSample line;
        line.dx = -1;
        // The same sideways notch turns the page in the wheel test. During an edit it is passed on
        // and no section is requested.
        QVERIFY(f.controller().scrolling().handleScroll(line));
        QCOMPARE(requests.size(), 0);
    }

    void aTaggedScrollWhileClosedIsSwallowed() {
        PanelFixture f;
        ScrollSample line;
        line.dy = 1;
        // The flag is the tag. While the card is closed a tagged event is kept back, and the same
        // event without the tag is not. Here true means taken, whereas handleScroll() gives true
        // for an event it leaves alone.
        QVERIFY(f.controller().scrolling().localScroll(line, true));
        QVERIFY(!f.controller().scrolling().localScroll(line, false));
    }

    void verticalScrollStepsTheAgentWindowOnlyWhileOpen() {
        PanelFixture f;
        QStringList stepped;
        QObject::connect(&f.controller().scrolling(), &NotchPanelScrolling::agentWindowStepRequested,
                         [&](const QString& page) { stepped.append(page); });
        // The signal carries the name of the current section, so a known name is set before the
        // steps.
        f.chrome().section().setName(QStringLiteral("start"));
        ScrollSample vertical;
        vertical.dy = -1;
        vertical.time = 1;
        f.controller().scrolling().handleScroll(vertical);
        // The closed card must not react. The same step is repeated after the pin and then counts
        // exactly once.
        QVERIFY(stepped.isEmpty());
        f.controller().setPinned(true, true);
        vertical.time = 2;
        f.controller().scrolling().handleScroll(vertical);
        QCOMPARE(stepped, QStringList{QStringLiteral("start")});
    }

    void focusGoesBackToTheWindowThatHadIt() {
        PanelFixture f;
        const quint64 other = 0x7001;
        f.ownWindows().place({.id = other, .visible = true, .ordinary = true}, QRectF(0, 0, 200, 200));
        // The other window has to hold the keyboard before the card is pinned, since that is when
        // the controller can note whom to give it back to.
        f.ownWindows().activate(other);
        f.controller().setPinned(true, true);
        QCOMPARE(f.ownWindows().focusWindow(), f.window().windowId());
        f.controller().setPinned(false, true);
        QCOMPARE(f.ownWindows().focusWindow(), other);
    }

    // A menu the card opened holds the keyboard: a click's clean-up must
    // not hand the keyboard back to the card, which would also raise the
    // card over the menu.
    void anOpenPopUpKeepsTheKeyboard() {
        PanelFixture f;
        f.controller().setPinned(true, true);
        const quint64 menu = 0x7002;
        f.ownWindows().place({.id = menu, .visible = true, .popup = true}, QRectF(0, 0, 100, 100));
        f.ownWindows().setFocusWindow(menu);
        // Every activation is counted, so one that took the keyboard and gave it straight back to
        // the menu would be noticed too.
        const qsizetype before = f.ownWindows().activations().size();
        f.press(f.triggerCentre());
        f.release(f.triggerCentre());
        // The clean-up after a click is queued. Without running the queue here, the checks below
        // would pass before it had a chance to do harm.
        test::runQueuedCalls();
        QCOMPARE(f.ownWindows().activations().size(), before);
        QCOMPARE(f.ownWindows().focusWindow(), menu);
        // Once the menu is gone, the card takes the keyboard again.
        f.ownWindows().setVisible(menu, false);
        f.press(f.triggerCentre());
        f.release(f.triggerCentre());
        // The hand-over comes through the same queue, so the check waits for it instead of
        // expecting it right after the release.
        QTRY_COMPARE(f.ownWindows().focusWindow(), f.window().windowId());
    }

    void focusReturnSkipsUnusableWindows() {
        const ApplicationWindow panel{.id = 1, .visible = true, .ordinary = true};
        const ApplicationWindow hidden{.id = 2, .visible = false, .ordinary = true};
        const ApplicationWindow tool{.id = 3, .visible = true, .ordinary = false};
        const ApplicationWindow minimised{.id = 4, .visible = true, .minimized = true, .ordinary = true};
        const ApplicationWindow normal{.id = 5, .visible = true, .ordinary = true};
        // The first argument is the panel itself and the second the remembered window. Window 2 is
        // remembered but hidden, 1 is the panel, 3 is not ordinary and 4 is minimised, which
        // leaves 5.
        QCOMPARE(NotchPanelFocus::focusReturnWindow(1, 2, 0, 0, {panel, hidden, tool, minimised, normal}), 5u);
        // The panel never gets the keyboard back from itself; with no other window the answer is
        // 0, for none.
        QCOMPARE(NotchPanelFocus::focusReturnWindow(1, 0, 1, 0, {panel}), 0u);
        // The remembered window wins over the first usable one; one that is gone does not count.
        QCOMPARE(NotchPanelFocus::focusReturnWindow(1, 6, 0, 0, {normal, {.id = 6, .visible = true, .ordinary = true}}),
                 6u);
        // Window 9 is not in the list, so the search falls back to the first usable window, 5.
        QCOMPARE(NotchPanelFocus::focusReturnWindow(1, 9, 0, 0, {normal}), 5u);
    }
};

KELTO_TEST(NotchPanelControllerTest)
#include "NotchPanelControllerTest.moc"
