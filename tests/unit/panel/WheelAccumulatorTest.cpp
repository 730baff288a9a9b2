/*
 * Plays scripted scroll samples into a WheelAccumulator and checks the step it returns for each
 * one: 1, -1 or 0. Small builder functions make the samples, and a table row feeds its whole list,
 * in order, to one new accumulator, because a result depends on the travel, the times and the
 * gesture state left by the samples before it. Times are plain seconds written into the samples,
 * so the limits of 0.3 s and 0.35 s are tested without any waiting. A separate test covers what a
 * reset clears and what it keeps.
 */
#include "model/panel/ScrollSample.h"
#include "model/panel/WheelAccumulator.h"
#include "support/TestRegistry.h"

#include <QList>
#include <QTest>

using namespace kelto;

// The macro has to stand at global scope, outside any namespace, hence the full type name.
Q_DECLARE_METATYPE(kelto::ScrollSample)

namespace {

// A notched wheel: deltas in lines, no phases.
ScrollSample wheel(double dx, double dy, double time) {
    return {dx, dy, false, ScrollPhase::None, ScrollPhase::None, time};
}

// Precise deltas without phases, as from a free-running smooth wheel.
ScrollSample smooth(double dx, double dy, double time) {
    return {dx, dy, true, ScrollPhase::None, ScrollPhase::None, time};
}

// The phase goes into the first phase field here and into the second one in momentum(); mixing
// them up would turn a gesture into momentum.
ScrollSample phased(double dx, double dy, ScrollPhase phase, double time) {
    return {dx, dy, true, phase, ScrollPhase::None, time};
}

ScrollSample momentum(double dx, double dy, ScrollPhase phase, double time) {
    return {dx, dy, true, ScrollPhase::None, phase, time};
}

}  // namespace

class WheelAccumulatorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void steps_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QList<ScrollSample>>("events");
        QTest::addColumn<QList<int>>("expected");

        using P = ScrollPhase;
        QTest::newRow("each sideways wheel line turns one page")
            << false << QList{wheel(-1, 0, 1), wheel(-1, 0, 1.05), wheel(1, 0, 1.1)} << QList{1, 1, -1};
        QTest::newRow("half lines add up to a page")
            << false << QList{wheel(-0.5, 0, 1), wheel(-0.5, 0, 1.1)} << QList{0, 1};
        // The third sample brings the travel to 75 pt and steps. The 5 pt beyond 70 are not
        // carried over: the next 69 pt give nothing, and only 1 pt more completes another page.
        QTest::newRow("phase-less travel turns a page per 70 pt")
            << false
            << QList{smooth(-30, 0, 1), smooth(-30, 0, 1.05), smooth(-15, 0, 1.1), smooth(-69, 0, 1.15),
                     smooth(-1, 0, 1.2)}
            << QList{0, 0, 1, 0, 1};
        QTest::newRow("travel to the right goes back") << false << QList{smooth(70, 0, 1)} << QList{-1};
        QTest::newRow("a vertical wheel turns no page sideways")
            << false << QList{wheel(0, -1, 1), wheel(0, 3, 1.1)} << QList{0, 0};
        QTest::newRow("an equal diagonal counts on neither axis")
            << false << QList{wheel(-2, -2, 1)} << QList{0};
        QTest::newRow("an off-axis event keeps the travel")
            << false << QList{smooth(-40, 0, 1), smooth(-5, -30, 1.05), smooth(-40, 0, 1.1)} << QList{0, 0, 1};
        // 40 + 40 pt would be enough for a page, but a gap of 0.35 s already starts the count
        // again from zero.
        QTest::newRow("travel is dropped after 0.35 s without input")
            << false << QList{smooth(-40, 0, 1), smooth(-40, 0, 1.35)} << QList{0, 0};
        QTest::newRow("travel is kept within 0.35 s")
            << false << QList{smooth(-40, 0, 1), smooth(-40, 0, 1.34)} << QList{0, 1};
        // The gesture steps when it reaches 100 pt and is then spent: even 200 pt more give
        // nothing until the next Began.
        QTest::newRow("one step per phased gesture")
            << false
            << QList{phased(-50, 0, P::Began, 1), phased(-50, 0, P::Changed, 1.02),
                     phased(-200, 0, P::Changed, 1.04), phased(0, 0, P::Ended, 1.06),
                     phased(-80, 0, P::Began, 1.1)}
            << QList{0, 1, 0, 0, 1};
        // No Ended arrives here, so it is the gap of 0.5 s alone that lets the same gesture step
        // again.
        QTest::newRow("a pause frees a spent phased gesture")
            << false << QList{phased(-80, 0, P::Began, 1), phased(-80, 0, P::Changed, 1.5)} << QList{1, 1};
        QTest::newRow("may-begin starts a gesture like began")
            << false << QList{phased(-80, 0, P::Began, 1), phased(-80, 0, P::MayBegin, 1.1)} << QList{1, 1};
        QTest::newRow("momentum never steps")
            << false
            << QList{phased(-10, 0, P::Began, 1), phased(0, 0, P::Ended, 1.02),
                     momentum(-100, 0, P::Began, 1.04), momentum(-100, 0, P::Changed, 1.06),
                     momentum(-100, 0, P::Ended, 1.08)}
            << QList{0, 0, 0, 0, 0};
        // A momentum sample without any movement is enough to clear the count; otherwise 60 + 60
        // pt would turn a page.
        QTest::newRow("momentum drops the travel")
            << false << QList{smooth(-60, 0, 1), momentum(0, 0, P::Changed, 1.02), smooth(-60, 0, 1.04)}
            << QList{0, 0, 0};
        QTest::newRow("cancelled drops the travel")
            << false
            << QList{phased(-60, 0, P::Began, 1), phased(0, 0, P::Cancelled, 1.02), phased(-60, 0, P::Changed, 1.04)}
            << QList{0, 0, 0};
        // The limit runs from the last step, not from the refused line: the sample at 1.31 comes
        // 0.11 s after the refusal but 0.31 s after the step at 1, so it counts.
        QTest::newRow("vertical wheel steps at most once per 0.3 s")
            << true << QList{wheel(0, -1, 1), wheel(0, -1, 1.2), wheel(0, -1, 1.31), wheel(0, 1, 1.62)}
            << QList{1, 0, 1, -1};
        // Had the refused line been kept, the half line at 1.4 would make 1.5 lines and step, as
        // 0.4 s have passed since the last step.
        QTest::newRow("a refused vertical step drops its travel")
            << true << QList{wheel(0, -1, 1), wheel(0, -1, 1.2), wheel(0, -0.5, 1.4)} << QList{1, 0, 0};
        // The second gesture steps only 0.15 s after the first one, which a wheel without phases
        // could not do.
        QTest::newRow("vertical phased scroll steps once per gesture, without the time limit")
            << true
            << QList{phased(0, -80, P::Began, 1), phased(0, -80, P::Changed, 1.05), phased(0, 0, P::Ended, 1.1),
                     phased(0, -80, P::Began, 1.15)}
            << QList{1, 0, 0, 1};
        QTest::newRow("a sideways wheel turns no vertical step")
            << true << QList{wheel(-1, 0, 1)} << QList{0};
    }
    void steps() {
        QFETCH(bool, vertical);
        QFETCH(QList<ScrollSample>, events);
        QFETCH(QList<int>, expected);

        WheelAccumulator accumulator(vertical);
        QList<int> steps;
        for (const ScrollSample& event : events)
            steps.append(accumulator.step(event));
        QCOMPARE(steps, expected);
    }

    // Resetting forgets the count but not when the vertical wheel last
    // stepped, so a reset cannot be used to step twice within 0.3 s.
    void resetKeepsTheLastVerticalStep() {
        WheelAccumulator accumulator(true);
        QCOMPARE(accumulator.step(smooth(0, -40, 1)), 0);
        QCOMPARE(accumulator.step(smooth(0, -40, 1.05)), 1);
        QCOMPARE(accumulator.step(smooth(0, -40, 1.1)), 0);

        accumulator.reset();
        QCOMPARE(accumulator.travel(), 0.0);
        QVERIFY(!accumulator.spent());
        QCOMPARE(accumulator.lastInput(), std::nullopt);
        QCOMPARE(accumulator.lastStep(), 1.05);
        // 0.15 s after the step at 1.05 the line is still refused; at 1.4, 0.35 s after it, a line
        // steps again.
        QCOMPARE(accumulator.step(wheel(0, -1, 1.2)), 0);
        QCOMPARE(accumulator.step(wheel(0, -1, 1.4)), 1);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
KELTO_TEST(WheelAccumulatorTest)
#include "WheelAccumulatorTest.moc"
