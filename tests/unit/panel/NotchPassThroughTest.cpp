/*
 * Checks the pass-through that carries the pointer across a display housing: it hides the cursor,
 * uncouples it from the mouse, moves a virtual point by the mouse's deltas and warps the cursor
 * out where that point leaves. The tests feed movements to handle(), which returns true while the
 * pointer is captured and false otherwise, and then read the calls a fake cursor has recorded. A
 * manual clock drives the watchdog that ends a capture without movement. Each test function and
 * data row gets a new cursor and pass-through from init(), while the clock runs on through all of
 * them.
 */
#include "core/Clock.h"
#include "model/panel/NotchPassThrough.h"
#include "platform/fake/FakeCursorControl.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;

using Action = FakeCursorControl::Action;
using Moves = QList<QPointF>;

namespace {

// A 192 × 38 pt housing at the top of a 1512 × 982 pt display (y up): its
// sides at x 660 and 852, its bottom at y 944.
const QRectF kHousing(660, 944, 192, 38);
// This height is 16 pt above the housing's bottom at 944. A pointer on that edge still counts as
// beside the housing, so it takes 17 pt downwards to leave it.
constexpr qreal kMenuBarY = 960;

}  // namespace

class NotchPassThroughTest : public QObject {
    Q_OBJECT

private:
    // The clock is never set back, so tests may rely only on how far they advance it, not on its
    // reading.
    ManualClock m_clock;
    std::unique_ptr<FakeCursorControl> m_cursor;
    std::unique_ptr<NotchPassThrough> m_pass;

    NotchPassThrough& pass() { return *m_pass; }

    // A mouse movement with the pointer at `pointer` afterwards.
    bool moveTo(QPointF pointer, QPointF delta, std::optional<QPointF> last = std::nullopt) {
        // The cursor is placed first because handle() is not given the position and has to ask the
        // cursor for it. Positions count y upwards but deltas count it downwards: a delta of (0,
        // 17) takes y 960 to 943.
        m_cursor->setLocation(pointer);
        return pass().handle(delta, last, kHousing);
    }

    // Captures from the left side, 3 pt before the housing.
    void captureFromTheLeft() {
        // The pointer is within reach of the side at x 660 and heading for it. The virtual point
        // then starts at x 661, from which the tests using this helper count their travel.
        QVERIFY(moveTo({657, kMenuBarY}, {3, 0}));
        QVERIFY(pass().isCaptured());
        // The calls of the capture itself are dropped, so that lastWarp() finds only what happens
        // afterwards.
        m_cursor->resetCalls();
    }

    std::optional<QPointF> lastWarp() const {
        // The list is kept in a variable because both ends of the backward walk must belong to the
        // same list.
        const QList<FakeCursorControl::Call> calls = m_cursor->calls();
        for (auto call = calls.crbegin(); call != calls.crend(); ++call) {
            if (call->action == Action::Warp)
                return call->point;
        }
        // No warp at all is told apart from a warp to some point, so a comparison with an expected
        // point fails instead of matching by chance.
        return std::nullopt;
    }

    // Released: shown exactly as often as hidden, coupled to the mouse again.
    void verifyRestored() {
        QVERIFY(!pass().isCaptured());
        QVERIFY(!pass().isHidden());
        // Hiding nests, so a depth of 0 shows that each hide was matched by one show; a surplus in
        // either direction would be seen.
        QCOMPARE(m_cursor->hideDepth(), 0);
        QVERIFY(m_cursor->isAssociated());
    }

private Q_SLOTS:
    void init() {
        m_cursor = std::make_unique<FakeCursorControl>();
        m_pass = std::make_unique<NotchPassThrough>(*m_cursor, m_clock);
    }

    void cleanup() {
        // The pass-through goes first: if a test ends with the pointer captured, its destructor
        // still has to use the cursor to restore it.
        m_pass.reset();
        m_cursor.reset();
    }

    // The pointer is caught just before a side and carried through; it
    // reappears 1 pt beyond the other side, at the height it travelled.
    void approachCarriesThePointerAcross_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<QPointF>("entry");
        QTest::addColumn<Moves>("crossing");
        QTest::addColumn<QPointF>("exit");
        // Traced: the point enters at 661, goes to 761 and then to 852. That reaches the right
        // side, so the cursor comes out 1 pt beyond it, at 853.
        QTest::newRow("from the left, 3 pt away")
            << QPointF(657, kMenuBarY) << 3.0 << QPointF(661, kMenuBarY) << Moves{{100, 0}, {91, 0}}
            << QPointF(853, kMenuBarY);
        QTest::newRow("from the left, 4 pt away")
            << QPointF(656, kMenuBarY) << 1.0 << QPointF(661, kMenuBarY) << Moves{{191, 0}}
            << QPointF(853, kMenuBarY);
        // The last step goes from 761 to 961, well past the side. The cursor then appears where
        // the travel ended, not at 853, so a fast movement loses no distance. The pointer also
        // starts exactly on the corner, which counts as beside the housing.
        QTest::newRow("from the left, on the edge")
            << QPointF(660, 944) << 2.0 << QPointF(661, 944) << Moves{{100, 0}, {200, 0}}
            << QPointF(961, 944);
        QTest::newRow("from the right, 3 pt away")
            << QPointF(855, kMenuBarY) << -3.0 << QPointF(851, kMenuBarY) << Moves{{-100, 0}, {-91, 0}}
            << QPointF(659, kMenuBarY);
        // Two drifts of 5 pt downwards add up: the cursor comes out at y 950, not at the 960 it
        // entered with.
        QTest::newRow("from the right, 4 pt away, drifting")
            << QPointF(856, kMenuBarY) << -1.0 << QPointF(851, kMenuBarY) << Moves{{-100, 5}, {-91, 5}}
            << QPointF(659, kMenuBarY - 10);
    }
    void approachCarriesThePointerAcross() {
        QFETCH(QPointF, pointer);
        QFETCH(qreal, dx);
        QFETCH(QPointF, entry);
        QFETCH(Moves, crossing);
        QFETCH(QPointF, exit);

        QVERIFY(moveTo(pointer, {dx, 0}));
        // The entry lies 1 pt inside the side reached, whatever the size of the delta that led
        // there.
        QCOMPARE(pass().virtualPoint(), std::optional<QPointF>(entry));
        QVERIFY(pass().isHidden());
        QCOMPARE(m_cursor->hideDepth(), 1);
        QVERIFY(!m_cursor->isAssociated());

        // Every movement but the last must keep the capture; the last one has to end it, which
        // shows as false below.
        for (qsizetype i = 0; i + 1 < crossing.size(); ++i)
            QVERIFY(pass().handle(crossing[i], pointer, kHousing));
        QVERIFY(!pass().handle(crossing.last(), pointer, kHousing));
        QCOMPARE(lastWarp(), std::optional<QPointF>(exit));
        verifyRestored();
    }

    void movingDownReleasesBelowTheHousing() {
        captureFromTheLeft();
        QVERIFY(pass().handle({40, 0}, std::nullopt, kHousing));
        // The point has gone from 661 to 701 and now drops from 960 to 943, just below the
        // housing. It is let out right there, without being moved to either side.
        QVERIFY(!pass().handle({0, 17}, std::nullopt, kHousing));
        QCOMPARE(lastWarp(), std::optional<QPointF>(QPointF(701, 943)));
        verifyRestored();
    }

    // Pushing upwards never lifts the virtual point into the topmost line.
    void virtualPointStaysBelowTheTop() {
        captureFromTheLeft();
        QVERIFY(pass().handle({10, -100}, std::nullopt, kHousing));
        // From 661 the point moves on to 671. Upwards, 960 + 100 would give 1060, but it is held
        // at 981, 1 pt below the display's top at 982.
        QCOMPARE(pass().virtualPoint(), std::optional<QPointF>(QPointF(671, 981)));
    }

    void pointerThatIsNotCrossingIsLeftAlone_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<std::optional<QPointF>>("last");
        QTest::addColumn<QRectF>("housing");
        // The column holds an optional point and Qt Test wants exactly that type in each row, so a
        // bare std::nullopt would not do.
        const std::optional<QPointF> none;
        QTest::newRow("leftwards beside the left side") << QPointF(657, kMenuBarY) << QPointF(-3, 0) << none
                                                        << kHousing;
        QTest::newRow("rightwards beside the right side") << QPointF(855, kMenuBarY) << QPointF(3, 0) << none
                                                          << kHousing;
        // One point farther than the 4 pt from which the crossing test still captures, so the two
        // tests enclose the limit from both sides.
        QTest::newRow("5 pt before the left side") << QPointF(655, kMenuBarY) << QPointF(3, 0) << none << kHousing;
        QTest::newRow("5 pt before the right side") << QPointF(857, kMenuBarY) << QPointF(-3, 0) << none
                                                    << kHousing;
        QTest::newRow("straight up beside it") << QPointF(658, kMenuBarY) << QPointF(0, -3) << none << kHousing;
        QTest::newRow("below the housing") << QPointF(658, 943) << QPointF(3, 0) << none << kHousing;
        QTest::newRow("no housing") << QPointF(658, kMenuBarY) << QPointF(3, 0) << none << QRectF();
        // The path rises from y 930 to 960 over 260 pt. At the left side, x 660, it is only at
        // about 932, below the housing's bottom at 944, so it did not come in through the side.
        QTest::newRow("jump from below the housing")
            << QPointF(900, kMenuBarY) << QPointF(260, 0) << std::optional<QPointF>(QPointF(640, 930)) << kHousing;
        // The movement starts over the housing at x 670 and leaves it by the left, so there is
        // nothing to carry across.
        QTest::newRow("from over the housing to its left")
            << QPointF(640, kMenuBarY) << QPointF(-30, 0) << std::optional<QPointF>(QPointF(670, kMenuBarY))
            << kHousing;
    }
    void pointerThatIsNotCrossingIsLeftAlone() {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, delta);
        QFETCH(std::optional<QPointF>, last);
        QFETCH(QRectF, housing);
        m_cursor->setLocation(pointer);
        QVERIFY(!pass().handle(delta, last, housing));
        // Releasing without a capture must be harmless. The empty list of calls below shows that
        // neither handle() nor release() touched the cursor.
        pass().release();
        QVERIFY(!pass().isCaptured());
        QVERIFY(m_cursor->calls().isEmpty());
    }

    // One event that leaps over the housing is caught: the cursor is parked
    // at the side it came from and the crossing goes on inside.
    void jumpAcrossIsCaught_data() {
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<QPointF>("entry");
        QTest::addColumn<QPointF>("park");
        // The entry is the last position plus the delta, kept inside the housing: 640 + 260 = 900
        // is past the right side, so the point is held at 851.
        QTest::newRow("from the left, far")
            << QPointF(640, kMenuBarY) << QPointF(900, kMenuBarY) << 260.0 << QPointF(851, kMenuBarY)
            << QPointF(660, kMenuBarY);
        // The crossing follows the delta, not the distance the cursor covered: 655 + 20 = 675,
        // though the pointer is already at 860.
        QTest::newRow("from the left, pointer ahead of the delta")
            << QPointF(655, kMenuBarY) << QPointF(860, kMenuBarY) << 20.0 << QPointF(675, kMenuBarY)
            << QPointF(660, kMenuBarY);
        QTest::newRow("from the right")
            << QPointF(870, kMenuBarY) << QPointF(600, kMenuBarY) << -270.0 << QPointF(661, kMenuBarY)
            << QPointF(852, kMenuBarY);
        // Edges count as beside the housing at both ends. The height comes from where the pointer
        // landed, 950, not from where it started, 944.
        QTest::newRow("from an edge to an edge")
            << QPointF(660, 944) << QPointF(852, 950) << 192.0 << QPointF(851, 950) << QPointF(660, 950);
    }
    void jumpAcrossIsCaught() {
        QFETCH(QPointF, last);
        QFETCH(QPointF, pointer);
        QFETCH(qreal, dx);
        QFETCH(QPointF, entry);
        QFETCH(QPointF, park);
        QVERIFY(moveTo(pointer, {dx, 0}, last));
        QCOMPARE(pass().virtualPoint(), std::optional<QPointF>(entry));
        QCOMPARE(lastWarp(), std::optional<QPointF>(park));
        QVERIFY(pass().isHidden());
        QVERIFY(!m_cursor->isAssociated());

        // 300 pt is more than the housing's width of 192, so one movement leaves it from any entry
        // point.
        const qreal onwards = dx > 0 ? 300 : -300;
        QVERIFY(!pass().handle({onwards, 0}, pointer, kHousing));
        // The latest warp must now be the exit. If none had followed, this would still be the
        // parking place on the side the pointer came from, and the next check would fail.
        const QPointF exit = *lastWarp();
        QVERIFY(dx > 0 ? exit.x() > 852 : exit.x() < 660);
        verifyRestored();
    }

    // A pointer resting in the housing comes out beside the nearer side
    // (the right one at equal distance).
    void watchdogReleasesARestingPointer_data() {
        QTest::addColumn<qreal>("travel");
        QTest::addColumn<QPointF>("exit");
        // Counted from 661, this travel ends at 700, which is 40 pt from the left side and 152
        // from the right. The next row ends at 756, 96 pt from both, and goes to the right.
        QTest::newRow("nearer the left") << 39.0 << QPointF(659, kMenuBarY);
        QTest::newRow("in the middle") << 95.0 << QPointF(853, kMenuBarY);
        QTest::newRow("nearer the right") << 160.0 << QPointF(853, kMenuBarY);
    }
    void watchdogReleasesARestingPointer() {
        QFETCH(qreal, travel);
        QFETCH(QPointF, exit);
        captureFromTheLeft();
        QVERIFY(pass().handle({travel, 0}, std::nullopt, kHousing));
        // The time runs from the last movement. A hundredth of a second before the limit the
        // capture still holds, and the last step reaches the limit exactly.
        m_clock.advance(NotchPassThrough::watchdogSeconds - 0.01);
        QVERIFY(pass().isCaptured());
        m_clock.advance(0.01);
        QVERIFY(!pass().isCaptured());
        QCOMPARE(lastWarp(), std::optional<QPointF>(exit));
        verifyRestored();
    }

    void everyMoveRearmsTheWatchdog() {
        captureFromTheLeft();
        QSignalSpy ended(&pass(), &NotchPassThrough::captureEnded);
        m_clock.advance(1.0);
        QVERIFY(pass().handle({5, 0}, std::nullopt, kHousing));
        // Past the first watchdog's time: only the move kept the capture.
        m_clock.advance(1.0);
        QVERIFY(pass().isCaptured());
        QCOMPARE(ended.count(), 0);
        // That makes 1.2 s since the last movement and 2.2 s since the capture. The limit
        // therefore lies between 1.0 and 1.2 s after a movement, and the end is announced once.
        m_clock.advance(0.2);
        QCOMPARE(ended.count(), 1);
        verifyRestored();
    }

    void endingTheProgramRestoresTheCursor_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("quitting") << true;
        QTest::newRow("destroying the pass-through") << false;
    }
    void endingTheProgramRestoresTheCursor() {
        QFETCH(bool, quit);
        captureFromTheLeft();
        QVERIFY(pass().handle({30, 0}, std::nullopt, kHousing));
        // The signal is called by name because the application does not let others emit it. The
        // direct connection makes its receivers run before the checks below.
        if (quit)
            QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        else
            m_pass.reset();
        // These checks ask the cursor alone. verifyRestored() would also ask the pass-through,
        // which no longer exists in one of the two rows.
        QCOMPARE(m_cursor->hideDepth(), 0);
        QVERIFY(m_cursor->isAssociated());
        // The point stands at 691, 31 pt from the left side, so it comes out there at 659 by the
        // same rule as for a resting pointer.
        QCOMPARE(lastWarp(), std::optional<QPointF>(QPointF(659, kMenuBarY)));
        if (m_pass)
            QVERIFY(!pass().isCaptured());
    }

    // Asked at the first capture and never again, also when earlier test
    // functions captured with pass-throughs of their own.
    void backgroundControlIsAskedForOnce() {
        for (int round = 0; round < 2; ++round) {
            // The cursor is put back before each round, since the round before may have left it
            // elsewhere and the capture depends on its position.
            m_cursor->setLocation({657, kMenuBarY});
            QVERIFY(pass().handle({3, 0}, std::nullopt, kHousing));
            pass().release();
        }
        // Two hides prove that both rounds really captured; without that, a single request below
        // would say little.
        QCOMPARE(m_cursor->count(Action::Hide), 2);
        QCOMPARE(m_cursor->count(Action::AllowBackgroundControl), 1);
    }
};

KELTO_TEST(NotchPassThroughTest)
#include "NotchPassThroughTest.moc"
