#include "core/WorkPool.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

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
        QTRY_COMPARE(value, 42);
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
        QVERIFY(workedOn.load() != QCoreApplication::instance()->thread());
    }

    void resultForADestroyedOwnerIsDropped() {
        WorkPool pool(QStringLiteral("kelto.test"), 2);
        auto owner = std::make_unique<QObject>();
        bool delivered = false;
        pool.run(owner.get(), [] {}, [&] { delivered = true; });
        pool.drain();
        owner.reset();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!delivered);
    }

    // Draining waits for everything started, whoever it delivers to.
    void drainWaitsForTheWorkUnderWay() {
        WorkPool pool(QStringLiteral("kelto.test"), 2);
        std::atomic<int> finished = 0;
        for (int i = 0; i < 6; ++i)
            pool.start([&finished] {
                QThread::msleep(20);
                ++finished;
            });
        pool.drain();
        QCOMPARE(finished.load(), 6);
    }
};

KELTO_TEST(WorkPoolTest)
#include "WorkPoolTest.moc"
