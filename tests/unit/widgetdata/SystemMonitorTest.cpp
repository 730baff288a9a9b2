/*
 * Drives SystemMonitor with a hand-moved clock, a pool of one worker and made-up machine figures,
 * so a sample happens only when a test lets it. A test sets figures in m_stats, starts the
 * monitor, calls advance() to pass time and finish the queued work, then looks at reading() or
 * counts CPU reads. CPU figures are running totals, so a share needs two samples, while memory and
 * disk are usable after one. sampleNow() is a separate route to a share, with its own counters and
 * pace.
 */
#include "core/Clock.h"
#include "core/WorkPool.h"
#include "model/widgetdata/SystemMonitor.h"
#include "platform/fake/FakeMachineStats.h"
#include "support/QueuedWork.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

using MaybeDouble = std::optional<double>;

class SystemMonitorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<WorkPool> m_pool;
    std::unique_ptr<FakeMachineStats> m_stats;
    std::unique_ptr<SystemMonitor> m_monitor;

    void ticks(quint64 busy, quint64 idle) { m_stats->setCpuTicks(CpuTicks{.busy = busy, .idle = idle}); }
    // The clock moves first, so that samples falling due are queued before the pool is drained.
    // advance(0) passes no time and just collects the sample that start() asked for.
    void advance(double seconds) {
        m_clock->advance(seconds);
        test::finishWork(*m_pool);
    }

private Q_SLOTS:
    void init() {
        m_clock = std::make_unique<ManualClock>();
        m_pool = std::make_unique<WorkPool>(QStringLiteral("system-monitor-test"), 1);
        m_stats = std::make_unique<FakeMachineStats>();
        // Set before the monitor is built, because its reading must show this total before any
        // sample has been taken.
        m_stats->setPhysicalMemory(8e9);
        m_monitor = std::make_unique<SystemMonitor>(*m_stats, *m_pool, *m_clock);
    }
    // The monitor works with the pool and the statistics, so it goes first. The statistics and the
    // clock stay until the next init() replaces them.
    void cleanup() {
        m_monitor.reset();
        m_pool.reset();
    }

    void cpuShares_data() {
        QTest::addColumn<CpuTicks>("before");
        QTest::addColumn<CpuTicks>("after");
        QTest::addColumn<MaybeDouble>("share");
        // Busy grows by 50 and idle by 150, so the share is 50 / 200 = 0.25.
        QTest::newRow("a quarter busy") << CpuTicks{100, 100} << CpuTicks{150, 250} << MaybeDouble(0.25);
        // Both differences are 0, so there is no share at all rather than a division by zero.
        QTest::newRow("no time passed") << CpuTicks{100, 100} << CpuTicks{100, 100} << MaybeDouble();
        // Unsigned subtraction carries over the wrap: 0x10 minus 0xFFFFFFFFFFFFFFF0 is 32. With 32
        // idle ticks the share is 32 / 64 = 0.5.
        QTest::newRow("a counter wrapped")
            << CpuTicks{0xFFFF'FFFF'FFFF'FFF0ull, 0} << CpuTicks{0x10, 32} << MaybeDouble(0.5);
    }
    void cpuShares() {
        QFETCH(CpuTicks, before);
        QFETCH(CpuTicks, after);
        QFETCH(MaybeDouble, share);
        QCOMPARE(SystemMonitor::cpuShare(before, after), share);
    }

    void firstShareComesWithTheTickAfterStart() {
        QCOMPARE(m_monitor->reading().memoryTotal, 8e9);
        ticks(100, 100);
        m_stats->setMemory(MemoryUse{.total = 8e9, .used = 3e9});
        m_stats->setDiskSpace(DiskSpace{.free = 2e10, .total = 1e11});
        m_monitor->start();
        advance(0);
        // The first sample has no earlier counters to compare with, so the share stays empty
        // although memory and disk are already filled in.
        QCOMPARE(m_monitor->reading().cpu, MaybeDouble());
        QCOMPARE(m_monitor->reading().memoryUsed, 3e9);
        QCOMPARE(m_monitor->reading().diskFree, 2e10);
        // Since the first sample busy grew by 30 and idle by 90: 30 / 120 = 0.25.
        ticks(130, 190);
        advance(2);
        QCOMPARE(m_monitor->reading().cpu, MaybeDouble(0.25));
    }

    // Two views: each start takes a sample, one timer serves both, and it
    // runs on until the second view stops; a stray stop changes nothing.
    void startTwiceKeepsOneTimerUntilBothStop() {
        ticks(0, 0);
        // A stop with no start before it must not count against the two starts that follow.
        m_monitor->stop();
        m_monitor->start();
        m_monitor->start();
        advance(0);
        QCOMPARE(m_stats->cpuReads(), 2);
        // Two seconds bring one more read, not two, which shows that the second start added no
        // second timer.
        advance(2);
        QCOMPARE(m_stats->cpuReads(), 3);
        m_monitor->stop();
        advance(2);
        QCOMPARE(m_stats->cpuReads(), 4);
        QVERIFY(m_monitor->isRunning());
        m_monitor->stop();
        advance(10);
        QCOMPARE(m_stats->cpuReads(), 4);
        QVERIFY(!m_monitor->isRunning());
        m_monitor->stop();
        m_monitor->start();
        QVERIFY(m_monitor->isRunning());
    }

    // The counters survive a stop: the next start measures across the pause.
    void restartMeasuresAcrossThePause() {
        ticks(0, 0);
        m_monitor->start();
        advance(0);
        m_monitor->stop();
        // No sample is taken during the pause. The one from the second start compares with the
        // counters from before it: 600 / (600 + 5400) = 0.1.
        ticks(600, 5400);
        advance(60);
        m_monitor->start();
        advance(0);
        QCOMPARE(m_monitor->reading().cpu, MaybeDouble(0.1));
    }

    void failedReadsKeepWhatTheyCanAndNeverDivideByZero() {
        ticks(0, 0);
        // A disk total of 0 is reported as 1.0, so a fraction of the total can still be computed.
        m_stats->setDiskSpace(DiskSpace{.free = 0, .total = 0});
        m_monitor->start();
        advance(0);
        QCOMPARE(m_monitor->reading().diskTotal, 1.0);
        m_stats->setDiskSpace(DiskSpace{.free = 4e9, .total = 8e9});
        ticks(50, 50);
        advance(2);
        // With both reads failing, the share of 50 / 100 from the sample before and the last disk
        // figures must stay in place.
        m_stats->setCpuTicks(std::nullopt);
        m_stats->setDiskSpace(std::nullopt);
        advance(2);
        QCOMPARE(m_monitor->reading().cpu, MaybeDouble(0.5));
        QCOMPARE(m_monitor->reading().diskFree, 4e9);
        QCOMPARE(m_monitor->reading().memoryUsed, 0.0);
    }

    void unchangedReadingIsNotPublishedAgain() {
        ticks(0, 0);
        // The figures stay the same over three samples, so only the first, which brings in the
        // used memory, may emit the signal.
        QSignalSpy changes(m_monitor.get(), &SystemMonitor::readingChanged);
        m_stats->setMemory(MemoryUse{.total = 8e9, .used = 1e9});
        m_monitor->start();
        advance(0);
        QCOMPARE(changes.size(), 1);
        advance(2);
        advance(2);
        QCOMPARE(changes.size(), 1);
    }

    void sideReadingKeepsItsOwnPace() {
        ticks(0, 0);
        // sampleNow() returns the share known so far and leaves the new read to the pool, so a
        // fresh result shows up one call later.
        QCOMPARE(m_monitor->sampleNow(), MaybeDouble());
        test::finishWork(*m_pool);
        // 20 busy ticks out of 80 give 0.25. The call after 0.6 seconds reads them, and the call
        // after that returns the share.
        ticks(20, 60);
        m_clock->advance(0.6);
        m_monitor->sampleNow();
        test::finishWork(*m_pool);
        QCOMPARE(m_monitor->sampleNow(), MaybeDouble(0.25));
        const int reads = m_stats->cpuReads();
        // Only 0.2 seconds later the known share is returned again and the count of reads does not
        // move.
        m_clock->advance(0.2);
        QCOMPARE(m_monitor->sampleNow(), MaybeDouble(0.25));
        QCOMPARE(m_stats->cpuReads(), reads);
        // It does not disturb the widget's counters.
        QCOMPARE(m_monitor->reading().cpu, MaybeDouble());
    }
};

KELTO_TEST(SystemMonitorTest)

#include "SystemMonitorTest.moc"
