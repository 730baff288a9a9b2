/*
 * Feeds sequences of scroll events to NotchSwipeGesture and compares its answers as short texts.
 * Each answer says whether the event is claimed and which begin, move and end actions follow from
 * it. A gesture stays undecided until its axis is settled; then it either locks vertically and
 * passes events on, or moves the strip sideways until a release, which may leave a claim on the
 * momentum that follows. The remaining tests end gestures through expire() and cancel(), and
 * inspect the state and the velocity readings left behind.
 */
#include "model/panel/NotchSwipeGesture.h"
#include "model/panel/ScrollPhase.h"
#include "support/TestRegistry.h"

#include <QList>
#include <QStringList>
#include <QTest>

using namespace kelto;

namespace {

using P = ScrollPhase;

// Mirrors the arguments of handle(), in the same order. The card counts as open unless an event
// says otherwise.
struct SwipeEvent {
    double dx = 0, dy = 0;
    ScrollPhase phase = ScrollPhase::None;
    ScrollPhase momentum = ScrollPhase::None;
    double time = 0;
    bool open = true;
};

SwipeEvent fingers(double dx, double dy, ScrollPhase phase, double time) {
    return {dx, dy, phase, P::None, time};
}

// Sideways momentum: the finger phase is None, so the momentum phase alone marks the event.
SwipeEvent coasting(double dx, ScrollPhase momentum, double time) {
    return {dx, 0, P::None, momentum, time};
}

// A finger event that arrives while the card is closed.
SwipeEvent closed(double dx, ScrollPhase phase, double time) {
    return {dx, 0, phase, P::None, time, false};
}

// A result as text, e.g. "claim begin move 10" or "pass": easy to read in a
// table and compares velocities to six significant digits.
QString describe(const NotchSwipeGesture::Result& result) {
    // The claim and the actions are independent: an event can be passed on and still end an older
    // swipe, which gives "pass end 0".
    QStringList words{result.claimed ? QStringLiteral("claim") : QStringLiteral("pass")};
    for (const NotchSwipeGesture::Action& action : result.actions) {
        switch (action.kind) {
        case NotchSwipeGesture::Action::Kind::Begin:
            words << QStringLiteral("begin");
            break;
        case NotchSwipeGesture::Action::Kind::Move:
            // A move carries the total travel since the gesture began, not the event's own delta:
            // two events of 10 read as 10, then 20.
            words << QStringLiteral("move") << QString::number(action.value, 'g', 6);
            break;
        case NotchSwipeGesture::Action::Kind::End:
            // The value of an end is the release velocity in points per second. 0 leaves the
            // landing to the position alone.
            words << QStringLiteral("end") << QString::number(action.value, 'g', 6);
            break;
        }
    }
    return words.join(QLatin1Char(' '));
}

// Runs the events in order through the caller's gesture and returns one text per event. The
// gesture keeps its state, so the caller can go on from there or inspect it.
QStringList feed(NotchSwipeGesture& gesture, const QList<SwipeEvent>& events) {
    QStringList results;
    for (const SwipeEvent& e : events)
        results << describe(gesture.handle(e.dx, e.dy, e.phase, e.momentum, e.time, e.open));
    return results;
}

// A sideways swipe of 20 pt in progress, last event at 1.05 s.
QList<SwipeEvent> swipeUnderway() {
    return {fingers(10, 0, P::Began, 1.0), fingers(10, 0, P::Changed, 1.05)};
}

}  // namespace

Q_DECLARE_METATYPE(SwipeEvent)

class NotchSwipeGestureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handle_data() {
        QTest::addColumn<QList<SwipeEvent>>("events");
        QTest::addColumn<QStringList>("expected");

        const QStringList underway{"claim begin move 10", "claim move 20"};

        // The sums run (2, 1), (3.5, 2), (8.5, 2). The second fails because 3.5 is less than twice
        // 2; the third passes both conditions. The first move is 8.5, so the travel gathered while
        // waiting is not lost.
        QTest::newRow("the axis waits for 4 pt and for one axis to lead two to one")
            << QList{fingers(2, 1, P::Began, 1), fingers(1.5, 1, P::Changed, 1.01), fingers(5, 0, P::Changed, 1.02),
                     fingers(5, 0, P::Changed, 1.03)}
            << QStringList{"pass", "pass", "claim begin move 8.5", "claim move 13.5"};
        // After two events the sum is (-3, 3), with no axis leading. The third makes it (-13, 4),
        // and 13 is more than twice 4.
        QTest::newRow("a diagonal start that turns sideways swipes")
            << QList{fingers(-1, 2, P::Began, 1), fingers(-2, 1, P::Changed, 1.01), fingers(-10, 1, P::Changed, 1.02),
                     fingers(-30, 0, P::Changed, 1.03)}
            << QStringList{"pass", "pass", "claim begin move -13", "claim move -43"};
        // 6 pt against 1 settles the vertical axis with the first event, so the 30 pt sideways
        // that follow are passed on.
        QTest::newRow("a steep start locks vertically at once")
            << QList{fingers(1, -6, P::Began, 1), fingers(-30, 0, P::Changed, 1.01)} << QStringList{"pass", "pass"};
        // The ratio stays at 4 to 3 and never reaches two to one. The third sum, (12, 9), is 15 pt
        // long; the fourth, (16, 12), is 20 pt long, and the larger axis wins.
        QTest::newRow("a start wavering for 16 pt takes the larger axis")
            << QList{fingers(4, 3, P::Began, 1), fingers(4, 3, P::Changed, 1.01), fingers(4, 3, P::Changed, 1.02),
                     fingers(4, 3, P::Changed, 1.03)}
            << QStringList{"pass", "pass", "pass", "claim begin move 16"};
        // Four steps add up to (12, 12), about 17 pt long, with neither axis larger. The tie
        // counts as vertical, so even the 60 pt sideways afterwards cannot start a swipe.
        QTest::newRow("a start wavering evenly for 16 pt scrolls on")
            << QList{fingers(3, 3, P::Began, 1), fingers(3, 3, P::Changed, 1.01), fingers(3, 3, P::Changed, 1.02),
                     fingers(3, 3, P::Changed, 1.03), fingers(-60, 0, P::Changed, 1.04)}
            << QStringList{"pass", "pass", "pass", "pass", "pass"};
        // The second event brings the sum to (2, 4), exactly two to one, which is enough to lock.
        QTest::newRow("a vertical lock never moves the strip and passes every event")
            << QList{fingers(1, 2, P::Began, 1), fingers(1, 2, P::Changed, 1.01), fingers(30, 0, P::Changed, 1.02),
                     fingers(0, 0, P::Ended, 1.03), coasting(-20, P::Began, 1.05)}
            << QStringList{"pass", "pass", "pass", "pass", "pass"};
        // The strip gained 10 pt after the reading at 1.1 s, from 30 to 40. Over the 0.1 s window
        // that makes 100; the faster start no longer counts.
        QTest::newRow("release velocity over the last 0.1 s")
            << swipeUnderway()
                   + QList{fingers(10, 0, P::Changed, 1.1), fingers(10, 0, P::Changed, 1.2),
                           fingers(0, 0, P::Ended, 1.25)}
            << underway + QStringList{"claim move 30", "claim move 40", "claim end 100"};
        // One event yields both actions, the move first. The velocity includes its delta: from 10
        // at 1.0 s to 25 at 1.1 s is 15 / 0.1 = 150.
        QTest::newRow("the ended event's delta still moves the strip")
            << swipeUnderway() + QList{fingers(5, 0, P::Ended, 1.1)} << underway + QStringList{"claim move 25 end 150"};
        // The last movement is 0.25 s old at the release, so the fingers count as resting and the
        // velocity is 0.
        QTest::newRow("a 60 pt swipe released without recent samples lands by position")
            << QList{fingers(10, 0, P::Began, 1.0), fingers(50, 0, P::Changed, 1.05), fingers(0, 0, P::Ended, 1.3)}
            << QStringList{"claim begin move 10", "claim move 60", "claim end 0"};
        QTest::newRow("a cancelled swipe lands by position")
            << swipeUnderway() + QList{fingers(0, 0, P::Cancelled, 1.08)} << underway + QStringList{"claim end 0"};
        // The velocity is the 10 pt gained since 1.0 s over the 0.08 s up to the release: 125. The
        // momentum events are then claimed without any action, and the one after Ended passes.
        QTest::newRow("momentum after a release is swallowed until it ends, without moving the strip")
            << swipeUnderway()
                   + QList{fingers(0, 0, P::Ended, 1.08), coasting(-20, P::Began, 1.1), coasting(-10, P::Changed, 1.12),
                           coasting(0, P::Ended, 1.14), coasting(-5, P::Changed, 1.16)}
            << underway + QStringList{"claim end 125", "claim", "claim", "claim", "pass"};
        QTest::newRow("cancelled momentum ends the claim")
            << swipeUnderway()
                   + QList{fingers(0, 0, P::Ended, 1.08), coasting(-20, P::Cancelled, 1.1),
                           coasting(-10, P::Changed, 1.12)}
            << underway + QStringList{"claim end 125", "claim", "pass"};
        QTest::newRow("momentum after a cancelled swipe passes")
            << swipeUnderway() + QList{fingers(0, 0, P::Cancelled, 1.08), coasting(-20, P::Changed, 1.1)}
            << underway + QStringList{"claim end 0", "pass"};
        // The first momentum event stands in for the missing release. Its own 5 pt are not added:
        // the velocity is still 10 / 0.08 = 125.
        QTest::newRow("momentum without an ended event releases the swipe")
            << swipeUnderway() + QList{coasting(5, P::Began, 1.08), coasting(5, P::Changed, 1.1)}
            << underway + QStringList{"claim end 125", "claim"};
        QTest::newRow("a new finger gesture ends the claim on momentum")
            << swipeUnderway()
                   + QList{fingers(0, 0, P::Ended, 1.08), fingers(0, 1, P::Began, 1.1),
                           coasting(-20, P::Changed, 1.12)}
            << underway + QStringList{"claim end 125", "pass", "pass"};
        QTest::newRow("finger movement after the release ends the claim on momentum")
            << swipeUnderway()
                   + QList{fingers(0, 0, P::Ended, 1.08), fingers(0, 1, P::Changed, 1.1),
                           coasting(-20, P::Changed, 1.12)}
            << underway + QStringList{"claim end 125", "pass", "pass"};
        // The silence from 1.05 to 1.5 s is longer than the limit. One result closes the old swipe
        // and begins the new one, whose travel starts again at 10 instead of reaching 30.
        QTest::newRow("a gesture silent for 0.35 s is stale: the next event starts anew")
            << swipeUnderway() + QList{fingers(10, 0, P::Changed, 1.5)}
            << underway + QStringList{"claim end 0 begin move 10"};
        // The new gesture has moved just 2 pt and is undecided, so its event passes, while the
        // result still carries the end of the old swipe.
        QTest::newRow("a new began ends the running swipe")
            << swipeUnderway() + QList{fingers(2, 0, P::Began, 1.1)} << underway + QStringList{"pass end 0"};
        QTest::newRow("may-begin ends the running swipe too")
            << swipeUnderway() + QList{fingers(0, 0, P::MayBegin, 1.1)} << underway + QStringList{"pass end 0"};
        // The event that finds the card closed is claimed, but its 5 pt do not move the strip.
        QTest::newRow("closing the card ends the swipe and its claim on momentum")
            << swipeUnderway() + QList{closed(5, P::Changed, 1.08), coasting(-20, P::Changed, 1.1)}
            << underway + QStringList{"claim end 0", "pass"};
        QTest::newRow("a closed card takes nothing")
            << QList{closed(10, P::Began, 1), closed(10, P::Changed, 1.02)} << QStringList{"pass", "pass"};
        // Ending clears the 2 pt gathered so far. The later 3 pt start from nothing and stay under
        // 4; added to the old sum they would have made 5.
        QTest::newRow("an ended event of an undecided gesture passes")
            << QList{fingers(1, 0, P::Began, 1), fingers(1, 0, P::Ended, 1.02), fingers(3, 0, P::Changed, 1.04)}
            << QStringList{"pass", "pass", "pass"};
    }
    void handle() {
        QFETCH(QList<SwipeEvent>, events);
        QFETCH(QStringList, expected);

        NotchSwipeGesture gesture;
        QCOMPARE(feed(gesture, events), expected);
    }

    // The recovery path (expire) and the controller's cancel both end a
    // gesture from outside; they differ in whether the momentum that may
    // still follow is swallowed.
    void endFromOutside_data() {
        QTest::addColumn<QList<SwipeEvent>>("events");
        QTest::addColumn<bool>("expire");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("ownsMomentum");

        // After the release no swipe is in progress, but the claim on its momentum still stands.
        const QList<SwipeEvent> released = swipeUnderway() + QList{fingers(0, 0, P::Ended, 1.08)};
        const QList<SwipeEvent> undecided{fingers(1, 0, P::Began, 1)};
        const QList<SwipeEvent> vertical{fingers(0, 10, P::Began, 1)};

        QTest::newRow("expire lands a swipe and keeps its momentum")
            << swipeUnderway() << true << "claim end 0" << true;
        QTest::newRow("expire forgets an undecided gesture") << undecided << true << "pass" << false;
        QTest::newRow("expire forgets a vertical gesture") << vertical << true << "pass" << false;
        QTest::newRow("expire leaves a released swipe's momentum claim") << released << true << "pass" << true;
        QTest::newRow("cancel lands a swipe and drops its momentum")
            << swipeUnderway() << false << "claim end 0" << false;
        QTest::newRow("cancel drops a released swipe's momentum claim") << released << false << "pass" << false;
        QTest::newRow("cancel forgets an undecided gesture") << undecided << false << "pass" << false;
    }
    void endFromOutside() {
        QFETCH(QList<SwipeEvent>, events);
        QFETCH(bool, expire);
        QFETCH(QString, result);
        QFETCH(bool, ownsMomentum);

        NotchSwipeGesture gesture;
        feed(gesture, events);
        // Both calls answer with the same kind of result as handle(), so describe() fits. A
        // running swipe is ended with velocity 0, and without one there is no action.
        QCOMPARE(describe(expire ? gesture.expire() : gesture.cancel()), result);

        QVERIFY(!gesture.inProgress());
        // Of the state checked here, the momentum claim is the one part that may outlive the
        // gesture; the rest must be back at its initial values.
        QCOMPARE(gesture.ownsMomentum, ownsMomentum);
        QCOMPARE(gesture.sideways, std::nullopt);
        QCOMPARE(gesture.lean, QPointF());
        QVERIFY(!gesture.swiping);
        QCOMPARE(gesture.travel, 0.0);
        QVERIFY(gesture.samples.isEmpty());

        // Whatever the gesture owns now decides the fate of a late momentum event.
        const QString late = describe(gesture.handle(-20, 0, P::None, P::Changed, 1.6, true));
        // The event comes about half a second after the last one, beyond the 0.35 s limit, and is
        // still claimed if the momentum is owned.
        QCOMPARE(late, ownsMomentum ? QStringLiteral("claim") : QStringLiteral("pass"));
    }

    // Only the newest 0.1 s of readings, plus one older base, are kept.
    void samplesKeepOneBaseBeforeTheWindow() {
        NotchSwipeGesture gesture;
        feed(gesture, swipeUnderway() + QList{fingers(10, 0, P::Changed, 1.1), fingers(10, 0, P::Changed, 1.2),
                                              fingers(10, 0, P::Changed, 1.4)});
        // At 1.4 s the window reaches back to 1.3. The reading at 1.2 is the newest one before it
        // and stays as the base; the older ones are dropped. The second number is the total
        // travel, here 40 and 50.
        const QList<QPair<double, double>> expected{{1.2, 40}, {1.4, 50}};
        QCOMPARE(gesture.samples, expected);
    }
};

KELTO_TEST(NotchSwipeGestureTest)
#include "NotchSwipeGestureTest.moc"
