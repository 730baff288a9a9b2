/*
 * Queues fifty items and checks from what they record that they ran one by one, in order, on a
 * single thread other than the caller's.
 */
#include "core/SerialQueue.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <vector>

using namespace kelto;

class SerialQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every item runs on the queue's one thread, so none can overlap another.
    void runsOneAtATimeInQueueOrder() {
        SerialQueue queue("kelto.test");
        std::vector<int> order;
        std::vector<QThread*> threads;
        std::atomic<int> running{0};
        std::atomic<int> overlap{0};
        for (int i = 0; i < 50; ++i)
            queue.run([&, i] {
                // fetch_add gives the count before the addition, so anything but 0 means another
                // item has not yet reached its fetch_sub.
                if (running.fetch_add(1) != 0)
                    ++overlap;
                order.push_back(i);
                threads.push_back(QThread::currentThread());
                running.fetch_sub(1);
            });
        // Has to come before the checks: the items refer to the locals above, and the vectors have
        // no lock.
        queue.waitForDone();
        QCOMPARE(overlap.load(), 0);
        QCOMPARE(int(order.size()), 50);
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        QCOMPARE(int(std::count(threads.begin(), threads.end(), threads.front())), 50);
        QVERIFY(threads.front() != QThread::currentThread());
    }
};

KELTO_TEST(SerialQueueTest)
#include "SerialQueueTest.moc"
