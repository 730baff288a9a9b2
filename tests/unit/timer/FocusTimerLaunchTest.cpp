/*
 * Checks a countdown inside the fully wired services: a test writes stored values, lets the
 * fixture build the services, then moves the fixture's clock and reads the fakes for sound and
 * sleep. The values have to be written before services() is first called, since the timer picks
 * them up when it is made. Alerts are read from the services' own alert center.
 */
#include "model/alerts/AlertCenter.h"
#include "core/settings/RawDefaults.h"
#include "model/timer/FocusTimer.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// The focus timer as the composition root makes it at launch: over the
// platform's alarm sound and sleep watch, with a countdown kept from the
// last run.
class FocusTimerLaunchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restoredCountdownPlaysTheAlarmAtItsEnd() {
        test::ServicesFixture fixture;
        const double now = double(fixture.clock().now().toMSecsSinceEpoch()) / 1000;
        RawDefaults(fixture.defaults()).set("notchTimerLength", 300.0);
        RawDefaults(fixture.defaults()).set("notchTimerPhase", "rest");
        RawDefaults(fixture.defaults()).set("notchTimerEnd", now + 90);

        FocusTimer& timer = fixture.services().focusTimer();
        QVERIFY(timer.running());
        QCOMPARE(fixture.fakes().sleepWatch().watcherCount(), 1);

        // The steps of 89.9 s and 0.1 s add up to the 90 s that were left, so an alarm that comes
        // early or late fails the test.
        fixture.clock().advance(89.9);
        QCOMPARE(fixture.fakes().alarmSound().plays(), 0);
        fixture.clock().advance(0.1);
        QVERIFY(!timer.running());
        QCOMPARE(fixture.fakes().alarmSound().plays(), 1);
        QCOMPARE(fixture.fakes().alarmSound().soundedEvents(), QStringList{"alarm-clock-elapsed"});
        QVERIFY(fixture.services().alerts().current());
        QCOMPARE(fixture.services().alerts().current()->title, "Timer abgelaufen");
        // The 5 min come from the stored length, 300 / 60, not from the 90 s that were left.
        QCOMPARE(fixture.services().alerts().current()->subtitle, "5 min · Pause");
    }

    void restoredCountdownIsRearmedOnWakeUp() {
        test::ServicesFixture fixture;
        const double now = double(fixture.clock().now().toMSecsSinceEpoch()) / 1000;
        RawDefaults(fixture.defaults()).set("notchTimerLength", 600.0);
        RawDefaults(fixture.defaults()).set("notchTimerEnd", now + 600);
        fixture.services();

        // The 900 s of sleep outlast the 600 s countdown, so its end has passed by the wake-up;
        // advance(0) adds no time and only lets the due timer fire.
        fixture.clock().suspend(900);
        fixture.fakes().sleepWatch().wake();
        fixture.clock().advance(0);
        QCOMPARE(fixture.fakes().alarmSound().plays(), 1);
    }

    void switchedOffSoundPlaysNothing() {
        test::ServicesFixture fixture;
        RawDefaults(fixture.defaults()).set("notchTimerSound", false);
        fixture.services().focusTimer().start(1, FocusTimer::Phase::Focus);
        fixture.clock().advance(60);
        QVERIFY(fixture.services().focusTimer().finished());
        QCOMPARE(fixture.fakes().alarmSound().plays(), 0);
        QVERIFY(fixture.services().alerts().current());
    }
};

KELTO_TEST(FocusTimerLaunchTest)
#include "FocusTimerLaunchTest.moc"
