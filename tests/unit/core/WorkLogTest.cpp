/*
 * Checks that a note leaves no count while the log is off, and that counts made on several threads
 * add up and are cleared by taking them.
 */
#include "core/WorkLog.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <thread>

using namespace kelto;

class WorkLogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noteDoesNothingWhileTheLogIsOff() {
        QVERIFY(!WorkLog::enabled());  // tests run without KELTO_WORKLOG
        WorkLog::note("Ablage: speichern");
        QVERIFY(WorkLog::takeCounts().isEmpty());
    }

    void countsFromManyThreadsAndStartsAgainAfterTaking() {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([] {
                // Calls the counter directly because note does nothing with the log off. Four
                // threads at 1000 each must give exactly 4000; a lost update would show.
                for (int i = 0; i < 1000; ++i)
                    WorkLog::detail::count("Kopiert: Abfrage");
            });
        // Join before taking, or late counts would be missed.
        for (auto& thread : threads)
            thread.join();
        WorkLog::detail::count("Ablage: speichern");
        const auto counts = WorkLog::takeCounts();
        QCOMPARE(counts.value("Kopiert: Abfrage"), 4000);
        QCOMPARE(counts.value("Ablage: speichern"), 1);
        QVERIFY(WorkLog::takeCounts().isEmpty());
    }
};

KELTO_TEST(WorkLogTest)
#include "WorkLogTest.moc"
