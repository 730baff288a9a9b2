#include "core/MainThread.h"
#include "core/SerialQueue.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace kelto;

class SerialQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsOneAtATimeInQueueOrder() {
        SerialQueue queue("kelto.test");
        std::vector<int> order;
        std::atomic<int> running{0};
        std::atomic<int> overlap{0};
        for (int i = 0; i < 50; ++i)
            queue.run([&, i] {
                if (running.fetch_add(1) != 0)
                    ++overlap;
                QThread::usleep(200);
                order.push_back(i);
                running.fetch_sub(1);
            });
        queue.waitForDone();
        QCOMPARE(overlap.load(), 0);
        QCOMPARE(int(order.size()), 50);
        QVERIFY(std::is_sorted(order.begin(), order.end()));
    }

    void resultComesBackOnTheMainThread() {
        SerialQueue queue("kelto.test");
        QObject owner;
        QThread* ranOn = nullptr;
        int value = 0;
        queue.run([&] {
            const int computed = 6 * 7;
            runOnMain(&owner, [&, computed] {
                ranOn = QThread::currentThread();
                value = computed;
            });
        });
        QTRY_COMPARE(value, 42);
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
    }

    void resultForADestroyedOwnerIsDropped() {
        SerialQueue queue("kelto.test");
        auto owner = std::make_unique<QObject>();
        bool delivered = false;
        queue.run([&, guard = owner.get()] { runOnMain(guard, [&] { delivered = true; }); }).waitForFinished();
        owner.reset();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!delivered);
    }
};

KELTO_TEST(SerialQueueTest)
#include "SerialQueueTest.moc"
