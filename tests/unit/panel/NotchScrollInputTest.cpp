/*
 * Exercises NotchScrollInput, which decides for each scroll event whether it is swallowed for the
 * notch or passed on. A row's events run through consume() on one input, so the claim made by an
 * early event shapes the fate of later ones. Positions arrive y down and are turned into y-up
 * screen points before the contains callback sees them, and swallowed samples go to receive, where
 * a Recorder keeps them. Further tests cover lost permission, missing callbacks, stop(), and the
 * tag that marks queued copies.
 */
#include "model/panel/NotchDisplayCoordinates.h"
#include "model/panel/NotchScrollInput.h"
#include "model/panel/NotchScrollOwnership.h"
#include "model/panel/ScrollSample.h"
#include "support/TestRegistry.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QTest>

#include <optional>

using namespace kelto;

namespace {

using P = ScrollPhase;

// One 1000 × 800 display; the notch is the 200 × 100 area at the middle of
// its top edge (y-up: 400..600 × 700..800).
const QList<DisplayBounds> display = NotchDisplayCoordinates::fromQt({QRectF(0, 0, 1000, 800)});
const QRectF notchArea(400, 700, 200, 100);
// On the 800 pt high display, 50 down from the top is 750 in y-up terms, inside the notch's
// 700..800. The other point, 400 down, becomes 400 and lies well below it.
const QPointF overNotch(500, 50);       // y down
const QPointF elsewhere(500, 400);      // y down

// One event of a table row. The flag stands for the pointer position: the test turns it into
// overNotch or elsewhere when it calls consume().
struct TapEvent {
    ScrollSample sample;
    bool inside = false;
};

// Precise deltas with a finger phase and no momentum phase, as while fingers touch the trackpad.
TapEvent fingers(P phase, bool inside, double time) {
    return {{0, -3, true, phase, P::None, time}, inside};
}

// The counterpart after the fingers lift: the finger phase is None and the momentum phase carries
// the progress.
TapEvent coasting(P momentum, bool inside, double time) {
    return {{0, -3, true, P::None, momentum, time}, inside};
}

// Neither precise nor phased, so such an event has no beginning or end that a claim could hang on.
TapEvent plainWheel(bool inside, double time) {
    return {{0, -1, false, P::None, P::None, time}, inside};
}

// Precise deltas without any phase.
TapEvent smooth(bool inside, double time) {
    return {{0, -3, true, P::None, P::None, time}, inside};
}

// The two lists grow together, so the same index in both belongs to the same received event.
struct Recorder {
    QList<ScrollSample> samples;
    QList<QPointF> points;
};

// Sets the three callbacks that consume() depends on. The recorder is captured by reference and
// must be alive whenever the input is fed. The contains callback compares with the y-up notchArea,
// so it relies on the point having been converted already.
void wire(NotchScrollInput& input, Recorder& recorder) {
    input.permitted = [] { return true; };
    input.contains = [](QPointF point) { return notchArea.contains(point); };
    input.receive = [&recorder](const ScrollSample& sample, QPointF point) {
        recorder.samples.append(sample);
        recorder.points.append(point);
    };
}

}  // namespace

Q_DECLARE_METATYPE(TapEvent)

class NotchScrollInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each event's fate as one letter: S = swallowed (and received), P = passed on.
    void ownership_data() {
        QTest::addColumn<QList<TapEvent>>("events");
        QTest::addColumn<QString>("fates");

        QTest::newRow("begins outside and crosses the notch: never taken, momentum included")
            << QList{fingers(P::Began, false, 1), fingers(P::Changed, true, 1.05), fingers(P::Ended, true, 1.1),
                     coasting(P::Began, true, 1.15), coasting(P::Changed, true, 1.2), coasting(P::Ended, true, 1.25)}
            << "PPPPPP";
        // The momentum's Ended event at 1.2 is still swallowed although the pointer has left. The
        // Changed event at 1.25 passes even over the notch, because the claim is gone by then.
        QTest::newRow("begins over the notch and leaves: kept until the momentum ends")
            << QList{fingers(P::Began, true, 1), fingers(P::Changed, false, 1.05), fingers(P::Ended, false, 1.1),
                     coasting(P::Began, false, 1.15), coasting(P::Ended, false, 1.2),
                     coasting(P::Changed, true, 1.25)}
            << "SSSSSP";
        QTest::newRow("cancelled momentum ends the claim")
            << QList{fingers(P::Began, true, 1), fingers(P::Ended, true, 1.05), coasting(P::Cancelled, true, 1.1),
                     coasting(P::Changed, true, 1.15)}
            << "SSSP";
        QTest::newRow("a cancelled phase is still taken, then the claim is gone")
            << QList{fingers(P::Began, true, 1), fingers(P::Cancelled, false, 1.05), coasting(P::Changed, true, 1.1)}
            << "SSP";
        QTest::newRow("may-begin decides like began")
            << QList{fingers(P::MayBegin, false, 1), fingers(P::Changed, true, 1.05)} << "PP";
        // The gap from 1 to 1.3 is 0.3 s, so the decision made at Began still holds. The next gap
        // is 0.4 s, and the event at 1.7 is judged by its own position.
        QTest::newRow("after more than 0.35 s a phased event decides anew, taking")
            << QList{fingers(P::Began, false, 1), fingers(P::Changed, true, 1.3), fingers(P::Changed, true, 1.7)}
            << "PPS";
        QTest::newRow("after more than 0.35 s a phased event decides anew, passing")
            << QList{fingers(P::Began, true, 1), fingers(P::Changed, false, 1.3), fingers(P::Changed, false, 1.7)}
            << "SSP";
        // The first event decides by position and also sets the claim, which is why the second is
        // swallowed outside the notch.
        QTest::newRow("without a decided gesture a phased event decides by position")
            << QList{fingers(P::Changed, true, 1), fingers(P::Changed, false, 1.05)} << "SS";
        QTest::newRow("a plain wheel is taken only over the notch")
            << QList{plainWheel(true, 1), plainWheel(false, 1.05)} << "SP";
        // The wheel event outside passes and drops the claim, so the finger event after it is
        // decided afresh by its position and passes too.
        QTest::newRow("a plain wheel clears the claim")
            << QList{fingers(P::Began, true, 1), plainWheel(false, 1.05), fingers(P::Changed, false, 1.1)} << "SPP";
        QTest::newRow("momentum without a claim passes") << QList{coasting(P::Changed, true, 1)} << "P";
        QTest::newRow("phase-less precise deltas follow the owner")
            << QList{fingers(P::Began, true, 1), smooth(false, 1.05)} << "SS";
        QTest::newRow("phase-less precise deltas follow the position when nobody owns")
            << QList{smooth(true, 1), smooth(false, 1.05)} << "SP";
        // Had the first event set a claim, the phased event outside the notch would have been
        // swallowed as well.
        QTest::newRow("phase-less precise deltas decide nothing")
            << QList{smooth(true, 1), fingers(P::Changed, false, 1.05)} << "SP";
    }
    void ownership() {
        QFETCH(QList<TapEvent>, events);
        QFETCH(QString, fates);

        NotchScrollInput input;
        Recorder recorder;
        wire(input, recorder);
        QString seen;
        QList<ScrollSample> swallowed;
        for (const TapEvent& event : events) {
            // One input serves the whole row, since the claim has to carry over from event to
            // event.
            const bool swallow = input.consume(event.sample, event.inside ? overNotch : elsewhere, display);
            seen += swallow ? QLatin1Char('S') : QLatin1Char('P');
            if (swallow)
                swallowed.append(event.sample);
        }
        QCOMPARE(seen, fates);
        // The receive callback gets the swallowed samples, in order, and none of those passed on.
        QCOMPARE(recorder.samples, swallowed);
    }

    void receivesTheScreenPoint() {
        NotchScrollInput input;
        Recorder recorder;
        wire(input, recorder);
        // x stays as it is, and y flips within the 800 pt display: 800 - 20 = 780.
        QVERIFY(input.consume(plainWheel(true, 1).sample, QPointF(450, 20), display));
        QCOMPARE(recorder.points, QList<QPointF>{QPointF(450, 780)});
    }

    void notPermittedPassesAndForgetsTheGesture() {
        NotchScrollInput input;
        Recorder recorder;
        wire(input, recorder);
        bool permitted = true;
        // Replaces the constant answer from wire() with a flag, so that permission can be
        // withdrawn in the middle of a gesture.
        input.permitted = [&permitted] { return permitted; };

        QVERIFY(input.consume(fingers(P::Began, true, 1).sample, overNotch, display));
        QCOMPARE(input.ownership().owner, std::optional<bool>(true));

        permitted = false;
        QVERIFY(!input.consume(fingers(P::Changed, true, 1.05).sample, overNotch, display));
        // The refused event resets the ownership to its default state, so the gesture cannot
        // resume its claim later. The recorder still holds just the sample from before.
        QCOMPARE(input.ownership(), NotchScrollOwnership());
        QCOMPARE(recorder.samples.size(), 1);
    }

    // start() succeeds without any callback set, and consume() must then pass events on instead of
    // calling an empty std::function, which would throw.
    void takesNothingUntilWired() {
        NotchScrollInput input;
        QVERIFY(input.start());
        QVERIFY(!input.consume(plainWheel(true, 1).sample, overNotch, display));
        QVERIFY(!input.consume(fingers(P::Began, true, 1.1).sample, overNotch, display));
    }

    void stopForgetsTheGesture() {
        NotchScrollInput input;
        Recorder recorder;
        wire(input, recorder);
        QVERIFY(!input.isRunning());
        QVERIFY(input.start());
        // A second start() while running also reports success.
        QVERIFY(input.start());
        QVERIFY(input.isRunning());

        // The ownership remembers the sample's own time. The check below makes sure that there is
        // something for stop() to clear.
        input.consume(fingers(P::Began, true, 1).sample, overNotch, display);
        QCOMPARE(input.ownership().lastTime, std::optional<double>(1));
        input.stop();
        QVERIFY(!input.isRunning());
        QCOMPARE(input.ownership(), NotchScrollOwnership());
    }

    void tagSpellsTheMarkerMostSignificantFirst() {
        QByteArray bytes;
        // Shifts of 56, 48 and so on down to 0 take the bytes from the top of the 64-bit value, so
        // the result does not depend on the machine's byte order.
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes.append(char((NotchScrollInput::tag >> shift) & 0xff));
        QCOMPARE(bytes, QByteArray("KELTOSWP"));
    }

    void onlyTheTagMarksAQueuedCopy_data() {
        QTest::addColumn<std::optional<quint64>>("value");
        QTest::addColumn<bool>("queued");

        QTest::newRow("the tag") << std::optional<quint64>(NotchScrollInput::tag) << true;
        QTest::newRow("no value") << std::optional<quint64>() << false;
        QTest::newRow("zero") << std::optional<quint64>(0) << false;
        // Flipping the lowest bit is enough to fail: the whole 64-bit value has to match.
        QTest::newRow("one bit off") << std::optional<quint64>(NotchScrollInput::tag ^ 1) << false;
        QTest::newRow("bytes reversed") << std::optional<quint64>(0x5057534F544C454BULL) << false;
    }
    void onlyTheTagMarksAQueuedCopy() {
        QFETCH(std::optional<quint64>, value);
        QFETCH(bool, queued);
        QCOMPARE(NotchScrollInput::isQueued(value), queued);
    }
};

KELTO_TEST(NotchScrollInputTest)
#include "NotchScrollInputTest.moc"
