/*
 * Tests PageMotion, which moves a strip of pages under a drag and lets a spring carry it to a page
 * on release. A drag runs through began(), moved() and ended(); the release picks the page from
 * position, velocity and sensitivity, and frame() then advances the spring until landed is
 * emitted. Most tests use a ManualClock and call frame() themselves, so time passes just as far as
 * they say. The signals are collected in m_moves and m_landings. The last test runs on the system
 * clock instead, with a FrameClock driving the spring.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "core/settings/RawDefaults.h"
#include "model/panel/PageMotion.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakeHaptics.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace kelto;

namespace {
// Page n rests at -520 × n, so page 2 is at -1040, and moving left means larger page numbers.
constexpr qreal kPageWidth = 520;
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

class PageMotionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Defaults> m_defaults;
    std::unique_ptr<FrameClock> m_frames;
    std::unique_ptr<PageMotion> m_motion;
    std::shared_ptr<FakeHaptics> m_haptics;
    std::unique_ptr<HapticFeedback> m_feedback;
    // Each offset reported through xChanged, in order; m_landings does the same for the pages
    // reported through landed.
    QList<qreal> m_moves;
    QList<int> m_landings;

    PageMotion& motion() { return *m_motion; }

    // show() reports its offset, so the moves are cleared afterwards and a test sees just its own.
    // Landings need no clearing, because show() does not land.
    void makeStrip(int count, int page = 0) {
        motion().setCount(count);
        motion().show(page);
        m_moves.clear();
    }

    // A complete drag. The distance is the total since began(), negative to the left, and the
    // velocity is in points per second. On return the strip is still where it was released, as no
    // frame has run yet.
    void swipe(qreal distance, qreal velocity) {
        motion().began();
        motion().moved(distance);
        motion().ended(velocity);
    }

    // Steps the spring frame by frame until it rests; false when it never does.
    bool settle(double seconds = 3) {
        // The clock has to advance before each frame, or the spring would see no time pass. The
        // limit on simulated time keeps a spring that never rests from hanging the test.
        for (double elapsed = 0; elapsed < seconds && motion().isSpringing(); elapsed += kFrameSeconds) {
            m_clock->advance(kFrameSeconds);
            motion().frame(m_clock->monotonicSeconds());
        }
        return !motion().isSpringing();
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_clock = std::make_unique<ManualClock>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        RawDefaults(*m_defaults).registerDefaults({{"notchHaptics", true}});
        m_haptics = std::make_shared<FakeHaptics>();
        m_feedback = std::make_unique<HapticFeedback>(*m_defaults, *m_haptics);
        m_frames = std::make_unique<FrameClock>(*m_clock);
        m_motion = std::make_unique<PageMotion>(kPageWidth, *m_defaults, *m_frames, *m_clock, *m_feedback);
        m_moves.clear();
        m_landings.clear();
        // Connected after the lists are cleared. The lambdas append to members of this fixture,
        // which outlives the motion, since cleanup() destroys it first.
        connect(m_motion.get(), &PageMotion::xChanged, this, [this](qreal x) { m_moves.append(x); });
        connect(m_motion.get(), &PageMotion::landed, this, [this](int page) { m_landings.append(page); });
    }

    // Reverse order of creation: the motion was built on the other objects and goes first, the
    // home with the defaults file goes last.
    void cleanup() {
        m_motion.reset();
        m_frames.reset();
        m_feedback.reset();
        m_haptics.reset();
        m_defaults.reset();
        m_clock.reset();
        m_home.reset();
    }

    void releaseLandsOnPage_data() {
        QTest::addColumn<QString>("sensitivity");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<qreal>("velocity");
        QTest::addColumn<int>("expectedPage");
        // Medium: 0.19 × 520 = 98.8 pt.
        QTest::newRow("98 pt left stays") << "medium" << 3 << 0 << -98.0 << 0.0 << 0;
        // 99 is just over the 98.8 pt threshold, and 98 in the row before is just under it.
        QTest::newRow("99 pt left moves on") << "medium" << 3 << 0 << -99.0 << 0.0 << 1;
        QTest::newRow("98 pt right stays") << "medium" << 3 << 1 << 98.0 << 0.0 << 1;
        QTest::newRow("99 pt right moves back") << "medium" << 3 << 1 << 99.0 << 0.0 << 0;
        // 30 pt alone would stay; the velocity to the left is projected onto the position and
        // carries it over the threshold.
        QTest::newRow("flick of 30 pt") << "medium" << 3 << 0 << -30.0 << -400.0 << 1;
        // The drag alone would reach page 2, but the velocity to the right pulls the projected
        // position back under the threshold.
        QTest::newRow("flick against the drag") << "medium" << 3 << 1 << -99.0 << 600.0 << 1;
        // The page is limited to one step from where the drag began, whatever the projection says.
        QTest::newRow("one page however fast") << "medium" << 5 << 1 << -500.0 << -20000.0 << 2;
        QTest::newRow("past the last page") << "medium" << 3 << 2 << -300.0 << -2000.0 << 2;
        QTest::newRow("before the first page") << "medium" << 3 << 0 << 300.0 << 2000.0 << 0;
        QTest::newRow("a single page") << "medium" << 1 << 0 << -300.0 << -2000.0 << 0;
        // With no pages the strip still springs back to page 0 and reports a landing there.
        QTest::newRow("no pages") << "medium" << 0 << 0 << -300.0 << -2000.0 << 0;
        // Low: 0.38 × 520 = 197.6 pt; high: 0.11 × 520 = 57.2 pt.
        QTest::newRow("low, 197 pt stays") << "low" << 3 << 0 << -197.0 << 0.0 << 0;
        QTest::newRow("low, 198 pt moves on") << "low" << 3 << 0 << -198.0 << 0.0 << 1;
        QTest::newRow("high, 57 pt stays") << "high" << 3 << 0 << -57.0 << 0.0 << 0;
        QTest::newRow("high, 58 pt moves on") << "high" << 3 << 0 << -58.0 << 0.0 << 1;
        QTest::newRow("unknown setting is medium") << "brisk" << 3 << 0 << -99.0 << 0.0 << 1;
    }
    void releaseLandsOnPage() {
        QFETCH(QString, sensitivity);
        QFETCH(int, count);
        QFETCH(int, startPage);
        QFETCH(qreal, distance);
        QFETCH(qreal, velocity);
        QFETCH(int, expectedPage);
        // The motion already exists at this point, so the sensitivity has to be read later than
        // its construction for the rows to differ.
        RawDefaults(*m_defaults).set("notchSwipeSensitivity", sensitivity);
        makeStrip(count, startPage);

        swipe(distance, velocity);
        // The page is settled at the release itself, before the spring has made a step.
        QCOMPARE(motion().page(), expectedPage);
        QVERIFY(settle());
        // The spring has to end on the page's offset, not merely close to it, and landing is
        // reported even if the page did not change.
        QCOMPARE(motion().x(), -kPageWidth * expectedPage);
        QCOMPARE(m_landings, QList<int>{expectedPage});
    }

    void dragFollowsAndRubberBands_data() {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<qreal>("expectedX");
        QTest::newRow("inside: one to one") << 1 << -200.0 << -720.0;
        QTest::newRow("up to the next page") << 1 << -520.0 << -1040.0;
        // Beyond the limit the strip follows at 0.3 of the drag: 100 pt become 30.
        QTest::newRow("100 pt past the first page") << 0 << 100.0 << 30.0;
        QTest::newRow("100 pt past the last page") << 2 << -100.0 << -1070.0;
        // The limit is the neighbouring page, not just the end of the strip: 520 pt count in full
        // and the remaining 100 give 30, so -550.
        QTest::newRow("100 pt past the next page") << 0 << -620.0 << -550.0;
        // From -1040 the drag reaches -520 after 520 pt; the other 100 add 30, which gives -490.
        QTest::newRow("100 pt past the previous page") << 2 << 620.0 << -490.0;
    }
    void dragFollowsAndRubberBands() {
        QFETCH(int, startPage);
        QFETCH(qreal, distance);
        QFETCH(qreal, expectedX);
        makeStrip(3, startPage);

        motion().began();
        // Two calls show that moved() takes the total distance since began(). If it added deltas,
        // the strip would end up half as far again.
        motion().moved(distance / 2);
        motion().moved(distance);
        QCOMPARE(motion().x(), expectedX);
        QCOMPARE(m_moves.last(), expectedX);
        // A drag counts as moving but not as springing; the spring starts with the release.
        QVERIFY(motion().isMoving());
        QVERIFY(!motion().isSpringing());
    }

    // Fingers still moving left while the strip hangs 30 pt past the first
    // page: the full velocity would project beyond the threshold, 0.3 of it
    // does not.
    void releasePulledPastTheEndUsesAFractionOfTheVelocity() {
        makeStrip(3);
        swipe(100, -1000);
        QCOMPARE(motion().page(), 0);
        QVERIFY(settle());
        QCOMPARE(motion().x(), 0.0);
    }

    void movesAndReleasesWithoutDragAreIgnored() {
        makeStrip(3);
        // Without began() there is no drag, so neither call may move the strip, change the page,
        // report an offset or start the frame clock.
        motion().moved(-300);
        motion().ended(-3000);
        QCOMPARE(motion().x(), 0.0);
        QCOMPARE(motion().page(), 0);
        QVERIFY(m_moves.isEmpty());
        QVERIFY(!motion().isMoving());
        QVERIFY(!m_frames->isRunning());

        // The release heads for page 1, but no frame is run, so the strip is still at -300 when
        // the late move arrives.
        swipe(-300, 0);
        motion().moved(-100);  // after the release: no drag any more
        QCOMPARE(motion().x(), -300.0);
    }

    void showClampsAndJumpsWithoutLanding() {
        makeStrip(3);
        QSignalSpy published(m_motion.get(), &PageMotion::xChanged);
        // Page 7 of three is clamped to the last one, and the jump to its offset is reported once,
        // without a spring.
        motion().show(7);
        QCOMPARE(motion().page(), 2);
        QCOMPARE(motion().x(), -1040.0);
        QCOMPARE(m_moves, QList<qreal>{-1040.0});
        QCOMPARE(published.count(), 1);

        motion().show(2);  // reported again although nothing changed
        QCOMPARE(m_moves, QList<qreal>({-1040.0, -1040.0}));
        QCOMPARE(published.count(), 2);

        motion().show(-3);
        QCOMPARE(motion().page(), 0);
        QVERIFY(m_landings.isEmpty());
    }

    void showDuringASpringStopsIt() {
        makeStrip(3);
        swipe(-200, 0);
        QVERIFY(m_frames->isRunning());
        // The jump replaces the running spring and has to stop the frame clock with it.
        motion().show(2);
        QVERIFY(!motion().isMoving());
        QVERIFY(!m_frames->isRunning());
        m_moves.clear();

        // A frame that still arrives afterwards must find nothing to do: no move away from page 2
        // and no landing for the abandoned spring.
        m_clock->advance(0.1);
        motion().frame(m_clock->monotonicSeconds());
        QCOMPARE(motion().x(), -1040.0);
        QVERIFY(m_moves.isEmpty());
        QVERIFY(m_landings.isEmpty());
    }

    void grabDuringASpringStartsFromWhereItIs() {
        makeStrip(3);
        swipe(-200, 0);
        // A single frame leaves the strip somewhere between the release at -200 and page 1 at
        // -520.
        m_clock->advance(0.05);
        motion().frame(m_clock->monotonicSeconds());
        const qreal caught = motion().x();
        QVERIFY(caught < -200 && caught > -520);

        motion().began();
        QVERIFY(!motion().isSpringing());
        QVERIFY(!m_frames->isRunning());
        QCOMPARE(motion().x(), caught);
        // The new drag counts from the caught offset, not from a page's resting place. The
        // interrupted spring never reports a landing.
        motion().moved(10);
        QCOMPARE(motion().x(), caught + 10);
        QVERIFY(m_landings.isEmpty());
    }

    // The frame clock runs only while the spring does, and a landing is
    // reported once even when the strip needs no travel.
    void landsOnceAndStopsTheFrameClock_data() {
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<bool>("travels");
        // Even with no distance to cover the release starts a spring, so landing is reported the
        // same way as after a real swipe.
        QTest::newRow("already at the target") << 0.0 << false;
        QTest::newRow("travelling back") << -50.0 << true;
        QTest::newRow("travelling on") << -300.0 << true;
    }
    void landsOnceAndStopsTheFrameClock() {
        QFETCH(qreal, distance);
        QFETCH(bool, travels);
        makeStrip(3);
        swipe(distance, 0);
        // Drops the offsets reported by the drag, so that the checks below see the spring's moves
        // alone.
        m_moves.clear();
        QVERIFY(motion().isSpringing());
        QVERIFY(m_frames->isRunning());

        QVERIFY(settle());
        QVERIFY(!m_frames->isRunning());
        QVERIFY(!motion().isMoving());
        // Frames after the strip has come to rest must not report the landing a second time.
        for (int frame = 0; frame < 10; ++frame) {
            m_clock->advance(kFrameSeconds);
            motion().frame(m_clock->monotonicSeconds());
        }
        QCOMPARE(m_landings.size(), 1);
        if (travels)
            QCOMPARE(m_moves.last(), motion().x());
        else
            QVERIFY(m_moves.isEmpty());
        // Only changes are reported: no two equal offsets in a row.
        for (qsizetype i = 1; i < m_moves.size(); ++i)
            QVERIFY(m_moves[i] != m_moves[i - 1]);
    }

    // Whatever the release velocity, the spring approaches its target from
    // one side and never passes it.
    void springNeverOvershoots_data() {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<qreal>("velocity");
        QTest::newRow("at rest") << 0 << -60.0 << 0.0;
        QTest::newRow("away from the target") << 0 << -50.0 << -200.0;
        QTest::newRow("fast away from the target") << 1 << 50.0 << 240.0;
        QTest::newRow("too fast towards the target") << 0 << -90.0 << 5000.0;
        QTest::newRow("very fast onwards") << 0 << -200.0 << -30000.0;
        QTest::newRow("very fast back") << 2 << 200.0 << 30000.0;
    }
    void springNeverOvershoots() {
        QFETCH(int, startPage);
        QFETCH(qreal, distance);
        QFETCH(qreal, velocity);
        makeStrip(3, startPage);
        swipe(distance, velocity);
        // Taken from the page chosen at the release, so the check holds whichever way a row's
        // velocity decides.
        const qreal target = -kPageWidth * motion().page();
        // The sign tells from which side the strip approaches. Released at -60 with target 0, side
        // is -60, and the product below stays non-negative as long as x does not rise above 0.
        const qreal side = motion().x() - target;
        // With a side of 0 the check further down would hold for any path.
        QVERIFY(side != 0);

        QList<qreal> path;
        // The same stepping as settle(), written out to record the offset after each frame.
        for (double elapsed = 0; elapsed < 3 && motion().isSpringing(); elapsed += kFrameSeconds) {
            m_clock->advance(kFrameSeconds);
            motion().frame(m_clock->monotonicSeconds());
            path.append(motion().x());
        }
        QVERIFY(!motion().isSpringing());
        for (const qreal x : path)
            QVERIFY2((x - target) * side >= 0, qPrintable(QString("passed %1 at %2").arg(target).arg(x)));
        QCOMPARE(motion().x(), target);
    }

    void hapticFeedbackOnlyWhenThePageChanges_data() {
        QTest::addColumn<bool>("haptics");
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<int>("expectedFeedback");
        QTest::newRow("page changes") << true << -99.0 << 1;
        QTest::newRow("page stays") << true << -98.0 << 0;
        QTest::newRow("setting off") << false << -99.0 << 0;
    }
    void hapticFeedbackOnlyWhenThePageChanges() {
        QFETCH(bool, haptics);
        QFETCH(qreal, distance);
        QFETCH(int, expectedFeedback);
        RawDefaults(*m_defaults).set("notchHaptics", haptics);
        makeStrip(3);
        swipe(distance, 0);
        // Counted right after the release, before any frame: the feedback belongs to the change of
        // page, not to the landing.
        QCOMPARE(m_haptics->calls().size(), expectedFeedback);
        if (expectedFeedback)
            QCOMPARE(m_haptics->calls().first(),
                     (FakeHaptics::Call{HapticPattern::Alignment, HapticTiming::DrawCompleted}));
    }

    void pageChangeWithoutHapticDeviceStillLands() {
        makeStrip(3);
        swipe(-200, 0);
        QCOMPARE(motion().page(), 1);
    }

    // Wired to a running frame clock on the real clock, a release settles by
    // itself and leaves nothing ticking.
    void frameClockCarriesTheSpringToRest() {
        FrameClock frames(Clock::system());
        // Declared after its frame clock, so it is destroyed first.
        PageMotion strip(kPageWidth, *m_defaults, frames, Clock::system(), *m_feedback);
        strip.setCount(3);
        int landings = 0;
        connect(&strip, &PageMotion::landed, this, [&landings] { ++landings; });
        strip.began();
        strip.moved(-200);
        strip.ended(0);
        QVERIFY(frames.isRunning());
        // Keeps the event loop running until the landing arrives, for at most 5 s. The test never
        // calls frame(), so the frame clock has to do it.
        QTRY_COMPARE_WITH_TIMEOUT(landings, 1, 5000);
        QCOMPARE(strip.x(), -kPageWidth);
        QVERIFY(!frames.isRunning());
    }
};

KELTO_TEST(PageMotionTest)
#include "PageMotionTest.moc"
