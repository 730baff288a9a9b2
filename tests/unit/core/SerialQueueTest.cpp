#include "core/SerialQueue.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <QThread>

#include <atomic>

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
};

KELTO_TEST(SerialQueueTest)
#include "SerialQueueTest.moc"
