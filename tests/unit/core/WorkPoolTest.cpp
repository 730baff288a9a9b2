/*
 * Checks the pool's hand-over: work runs off the main thread, its result arrives through the main
 * thread's event loop, a result whose owner is gone is dropped, and drain waits for work already
 * started.
 */
#include "core/WorkPool.h"
#include "support/TestRegistry.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

using namespace kelto;

class WorkPoolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultComesBackOnTheMainThread() {
        WorkPool pool(QStringLiteral("kelto.test"), 2);
        QObject owner;
        std::atomic<QThread*> workedOn = nullptr;
        QThread* ranOn = nullptr;
        int value = 0;
        pool.run(
            &owner,
            [&] {
                workedOn = QThread::currentThread();
                return 6 * 7;
            },
            [&](int computed) {
                ranOn = QThread::currentThread();
                value = computed;
            });
        // Keeps the event loop running until the result arrives. The callback sets ranOn before
        // value, so ranOn is ready once value is 42.
        QTRY_COMPARE(value, 42);
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
        QVERIFY(workedOn.load() != QCoreApplication::instance()->thread());
    }

    void resultForADestroyedOwnerIsDropped() {
        WorkPool pool(QStringLiteral("kelto.test"), 2);
        auto owner = std::make_unique<QObject>();
        bool delivered = false;
        pool.run(owner.get(), [] {}, [&] { delivered = true; });
        // The order matters: the work has ended, but its result can't be delivered before events
        // are processed, and the owner goes in between.
        pool.drain();
        owner.reset();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!delivered);
    }

    // Draining waits for everything started, whoever it delivers to. The
    // work is held until the drain is under way: a drain that did not wait
    // would come back before it ends.
    void drainWaitsForTheWorkUnderWay() {
        WorkPool pool(QStringLiteral("kelto.test"), 2);
        QSemaphore held;
        std::atomic<int> finished = 0;
        for (int i = 0; i < 6; ++i)
            pool.start([&held, &finished] {
                held.acquire();
                ++finished;
            });
        QSemaphore draining;
        // The main thread is blocked in drain, so another thread has to let the six tasks go.
        std::thread opener([&] {
            draining.acquire();
            held.release(6);
        });
        draining.release();
        pool.drain();
        // Read before the join: afterwards the tasks might have finished even if drain had not
        // waited.
        const int finishedByThen = finished.load();
        opener.join();
        QCOMPARE(finishedByThen, 6);
    }
};

KELTO_TEST(WorkPoolTest)
#include "WorkPoolTest.moc"
