/*
 * Checks that scheduled work runs at its deadline, in order, and not after it is cancelled or its
 * context object is gone. Two tests move a manual clock by hand; the last uses the system clock
 * and needs the event loop.
 */
#include "core/Clock.h"
#include "model/alerts/AlertScheduler.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

class AlertSchedulerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dueWorkRunsInDeadlineOrder() {
        ManualClock clock;
        AlertScheduler scheduler(clock);
        QStringList ran;
        scheduler.schedule(2, this, [&] { ran << "b"; });
        scheduler.schedule(1, this, [&] { ran << "a"; });
        // Same deadline as b, so the order of scheduling decides: b before c.
        scheduler.schedule(2, this, [&] { ran << "c"; });
        const auto late = scheduler.schedule(5, this, [&] { ran << "late"; });
        scheduler.runDue();
        QCOMPARE(ran, QStringList());
        // The clock wakes the scheduler as it passes each deadline.
        clock.advance(1.5);
        QCOMPARE(ran, QStringList({"a"}));
        clock.advance(1.5);
        // The time is now 3 s, past both deadlines at 2 s but short of the one at 5 s.
        QCOMPARE(ran, QStringList({"a", "b", "c"}));
        QVERIFY(scheduler.isPending(late));
    }

    void cancelledWorkAndWorkOfADestroyedContextNeverRun() {
        ManualClock clock;
        AlertScheduler scheduler(clock);
        auto context = std::make_unique<QObject>();
        bool ran = false;
        scheduler.cancel(scheduler.schedule(1, this, [&] { ran = true; }));
        // The context is destroyed before the deadline, which must drop the work without a call to
        // cancel().
        scheduler.schedule(1, context.get(), [&] { ran = true; });
        context.reset();
        clock.advance(2);
        scheduler.runDue();
        QVERIFY(!ran);
    }

    void wakesUpOnTheSystemClock() {
        AlertScheduler scheduler(Clock::system());
        // Read before scheduling, so the measured wait cannot come out shorter than the real one.
        const double start = Clock::system().monotonicSeconds();
        double ranAt = 0;
        scheduler.schedule(0.05, this, [&] { ranAt = Clock::system().monotonicSeconds(); });
        // Zero means not run yet. The macro keeps processing events while it waits, up to 5 s,
        // which lets the scheduler wake by itself; nothing here calls runDue().
        QTRY_VERIFY_WITH_TIMEOUT(ranAt > 0, 5000);
        QVERIFY(ranAt - start >= 0.05);
    }
};

KELTO_TEST(AlertSchedulerTest)
#include "AlertSchedulerTest.moc"
