/*
 * Checks which slot each place beside the notch shows and how wide the places are, given the
 * stored settings and the running activities. A place marked automatic takes a running activity,
 * with the timer first, then sessions, then music, and falls back to its stored kind when none is
 * left for it. Each test builds its settings through one helper that starts from the default
 * kinds, so it names only what differs. In calls to shown, the first flag picks the left side and
 * the second the open state; shownInner takes the side alone.
 */
#include "support/TestRegistry.h"

#include "model/notchview/SidePlaces.h"

#include <QTest>

using namespace kelto;

namespace {

using Place = NotchSlotPlace;
using Slot = NotchSlot;

// Places left out of the first list keep their default kind, and those left out of the second get
// no automatic entry. Several expected values below are such defaults, for example PrimaryPercent
// on the closed left, so changing a default changes these tests.
SidePlaces::Settings settings(std::initializer_list<std::pair<Place, Slot>> kinds,
                              std::initializer_list<Place> automatic) {
    SidePlaces::Settings result;
    for (const Place place : allCases<Place>())
        result.kinds.insert(place, SlotArrangement::defaultKind(place));
    // Runs after the defaults are in, since the later insert for a place replaces the earlier one.
    for (const auto& [place, kind] : kinds)
        result.kinds.insert(place, kind);
    for (const Place place : automatic)
        result.automatic.insert(place, true);
    return result;
}

SidePlaces::Activities timerSessionsMusic() {
    return {.timerRunning = true, .sessionsBusy = true, .musicPlaying = true};
}

}  // namespace

class SidePlacesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingRunningShowsTheStoredKinds() {
        // Both closed places are automatic, yet with no activity they show what is stored, just as
        // the open left place does without being automatic.
        const SidePlaces places(settings({}, {Place::ClosedLeft, Place::ClosedRight}), {});
        QCOMPARE(places.shown(true, false), Slot::PrimaryPercent);
        QCOMPARE(places.shown(false, false), Slot::AgentBars);
        QCOMPARE(places.shown(true, true), Slot::Clock);
        QCOMPARE(places.shownInner(false), Slot::None);
    }

    // Both closed places fill themselves: the left takes the first
    // activity, the right the second; one activity the right place already
    // shows by its own kind leaves both as they are.
    void twoAutomaticClosedPlacesShareTheActivities_data() {
        QTest::addColumn<Slot>("leftKind");
        QTest::addColumn<Slot>("rightKind");
        QTest::addColumn<bool>("sessionsToo");
        QTest::addColumn<Slot>("left");
        QTest::addColumn<Slot>("right");
        QTest::newRow("timer alone") << Slot::Clock << Slot::Battery << false << Slot::Timer << Slot::Battery;
        // The right place already stores the timer, so the left one does not repeat it and keeps
        // its clock.
        QTest::newRow("timer already right") << Slot::Clock << Slot::Timer << false << Slot::Clock << Slot::Timer;
        // A second activity is what makes the right place give up its stored battery.
        QTest::newRow("timer and sessions") << Slot::Clock << Slot::Battery << true << Slot::Timer << Slot::Sessions;
    }
    void twoAutomaticClosedPlacesShareTheActivities() {
        QFETCH(Slot, leftKind);
        QFETCH(Slot, rightKind);
        QFETCH(bool, sessionsToo);
        const SidePlaces places(settings({{Place::ClosedLeft, leftKind}, {Place::ClosedRight, rightKind}},
                                         {Place::ClosedLeft, Place::ClosedRight}),
                                {.timerRunning = true, .sessionsBusy = sessionsToo});
        QTEST(places.shown(true, false), "left");
        QTEST(places.shown(false, false), "right");
    }

    // Open, the outer places take timer and sessions, the left inner place
    // the music, the right inner place its stored kind.
    void innerPlacesTakeWhatTheOuterOnesLeave() {
        // Four automatic places meet three activities, so the last in line, the right inner one,
        // is left with its default kind, None.
        const SidePlaces places(settings({}, {Place::OpenLeft, Place::OpenRight, Place::OpenLeftInner,
                                              Place::OpenRightInner}),
                                timerSessionsMusic());
        QCOMPARE(places.shown(true, true), Slot::Timer);
        QCOMPARE(places.shown(false, true), Slot::Sessions);
        QCOMPARE(places.shownInner(true), Slot::Spotify);
        QCOMPARE(places.shownInner(false), Slot::None);
    }

    void oneAutomaticPlaceSkipsWhatTheOtherShows() {
        // Sessions come before music, but the fixed right place shows them already, so the left
        // place moves on to the music.
        const SidePlaces places(settings({{Place::ClosedRight, Slot::Sessions}}, {Place::ClosedLeft}),
                                {.sessionsBusy = true, .musicPlaying = true});
        QCOMPARE(places.shown(true, false), Slot::Spotify);
    }

    // With one closed place filling itself and more than one activity
    // competing, the timer is drawn as a bar: the closed place skips it,
    // the open places never do.
    void theTimerAsABar() {
        // Only the left closed place is automatic, and three activities compete for it. With the
        // timer drawn as a bar, sessions are next in order.
        const SidePlaces places(settings({{Place::ClosedRight, Slot::Clock}}, {Place::ClosedLeft, Place::OpenLeft}),
                                timerSessionsMusic());
        QVERIFY(places.timerAsBar());
        QCOMPARE(places.shown(true, false), Slot::Sessions);
        QCOMPARE(places.shown(true, true), Slot::Timer);
        // Two automatic closed places have room for the timer in a slot, so no bar is needed.
        const SidePlaces both(settings({}, {Place::ClosedLeft, Place::ClosedRight}), timerSessionsMusic());
        QVERIFY(!both.timerAsBar());
        // A right place that stores the timer shows it already, which rules out the bar as well.
        const SidePlaces fixedTimer(settings({{Place::ClosedRight, Slot::Timer}}, {Place::ClosedLeft}),
                                    timerSessionsMusic());
        QVERIFY(!fixedTimer.timerAsBar());
    }

    // A barred activity never takes a place, but a place that stores it
    // still shows it.
    void barredActivitiesTakeNoPlace() {
        SidePlaces::Settings barred = settings({{Place::ClosedRight, Slot::Timer}}, {Place::ClosedLeft});
        // The two names bar both activities that are running here, the timer and the one behind
        // keepingAwake, which leaves running() empty. The automatic left place therefore falls
        // back to its default.
        barred.blocked = blockedSlots(u"timer,highAlert");
        const SidePlaces places(barred, {.timerRunning = true, .keepingAwake = true});
        QVERIFY(places.running().isEmpty());
        QCOMPARE(places.shown(true, false), Slot::PrimaryPercent);
        QCOMPARE(places.shown(false, false), Slot::Timer);
    }

    void openSides_data() {
        QTest::addColumn<qreal>("hole");
        QTest::addColumn<Slot>("inner");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("split");
        QTest::addColumn<qreal>("width");
        QTest::newRow("alone, no housing") << 0.0 << Slot::None << false << false << 224.0;
        // Editing splits the side although the inner place is empty, so that both places are
        // there. Two places of 108 take 216 of the 224, leaving 8 between them.
        QTest::newRow("editing shows the inner place") << 0.0 << Slot::None << true << true << 108.0;
        // A stored inner kind splits the side without editing. The housing takes its share first,
        // so the two places get 59 each instead of 108.
        QTest::newRow("inner kind, wide housing") << 200.0 << Slot::Clock << false << true << 59.0;
        // A housing of 600 is wider than the open card's 520, so nothing would be left for the
        // place without the lower limit.
        QTest::newRow("never below 40") << 600.0 << Slot::None << false << false << 40.0;
    }
    void openSides() {
        QFETCH(qreal, hole);
        QFETCH(Slot, inner);
        QFETCH(bool, editing);
        const SidePlaces places(settings({{Place::OpenLeftInner, inner}}, {}), {});
        const SidePlaces::OpenSide side = places.openSide(true, hole, editing);
        QTEST(side.split, "split");
        QTEST(side.placeWidth, "width");
    }

    // A large outer place keeps its side to itself, even while editing; an
    // empty one is never large.
    void largeAndEmptySides() {
        // Both sides ask to be large, but only the left has something to show: its default kind
        // stays, while the right is set to None. Editing is on in both calls, and still neither
        // side splits.
        SidePlaces::Settings large = settings({{Place::OpenRight, Slot::None}}, {});
        large.largeLeft = true;
        large.largeRight = true;
        const SidePlaces places(large, {});
        const SidePlaces::OpenSide left = places.openSide(true, 0, true);
        QVERIFY(left.large && !left.split);
        const SidePlaces::OpenSide right = places.openSide(false, 0, true);
        QVERIFY(right.outerEmpty && !right.large && !right.split);
    }

    void closedPlacesStayNarrow() {
        // The width does not shrink in proportion: going from 30 to 20 takes only 2 off it.
        QCOMPARE(SidePlaces::closedWidth(30), 14.0);
        QCOMPARE(SidePlaces::closedWidth(20), 12.0);
    }

    void tapsGoToTheirWidget() {
        QCOMPARE(SidePlaces::widgetFor(Slot::NextEvent), std::optional(NotchWidget::Calendar));
        QCOMPARE(SidePlaces::widgetFor(Slot::Uptime), std::optional(NotchWidget::System));
        // A slot without a widget of its own gives an empty optional, so callers have to allow for
        // a tap that leads nowhere.
        QCOMPARE(SidePlaces::widgetFor(Slot::Battery), std::nullopt);
    }
};

KELTO_TEST(SidePlacesTest)
#include "SidePlacesTest.moc"
