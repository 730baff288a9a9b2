/*
 * Checks the readings of processor ticks, memory, received bytes and disk space in three ways.
 * Fixture files in a temporary folder give exact expected values, malformed text goes straight to
 * the static parsers, and the running machine is only checked for plausible relations. A reading
 * that cannot be made has to come back as an empty optional, not as zero.
 */
#include "platform/linux/LinuxMachineStats.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

namespace {

// Creates the parent folders first, which net/dev needs because the temporary folder starts empty.
// A failed open marks the test as failed but returns only from this helper.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Two header lines, then one line for each interface, with uneven spacing. The eth0 and wlan0
// counters add up to 18446744073709551600, just 15 below the largest 64-bit value, so adding the
// 9999999 bytes of lo would overflow.
const QByteArray linuxMachineStatsNetDev =
    "Inter-|   Receive                                                |  Transmit\n"
    " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets\n"
    "    lo: 9999999   100    0    0    0     0          0         0  9999999   100\n"
    "  eth0: 18446744073709551000 2000 0 0 0 0 0 0 300 4\n"
    " wlan0:     600   12    0    0    0     0          0         0      5    1\n";

}  // namespace

// The kernel's files, from fixture copies and from the running machine.
class LinuxMachineStatsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsFixtureFiles() {
        QTemporaryDir proc;
        write(proc.filePath("stat"), "cpu  100 5 50 1000 20 3 2 1 7 0\ncpu0 50 2 25 500 10 1 1 0 0 0\n");
        write(proc.filePath("meminfo"),
              "MemTotal:       16000000 kB\nMemFree:  1000 kB\nMemAvailable:   12000000 kB\n");
        write(proc.filePath("net/dev"), linuxMachineStatsNetDev);
        const LinuxMachineStats stats(proc.path());
        // Busy comes to 161 and idle to 1020, as waiting for I/O (20) counts as idle. The guest
        // time of 7 stays out because the kernel already includes it in user time, and the cpu0
        // line is not added to the total.
        QCOMPARE(stats.cpuTicks(), (CpuTicks{.busy = 100 + 5 + 50 + 3 + 2 + 1, .idle = 1000 + 20}));
        // Used is total minus available, 16000000 - 12000000 = 4000000 kB, turned into bytes.
        // MemFree plays no part.
        QCOMPARE(stats.memory(), (MemoryUse{.total = 16000000.0 * 1024, .used = 4000000.0 * 1024}));
        // 64-bit counters add up past 32 bits; loopback does not count.
        QCOMPARE(stats.receivedBytes(), std::optional<quint64>(18446744073709551000ull + 600));
    }

    void unreadableFilesGiveNothing_data() {
        QTest::addColumn<QByteArray>("stat");
        QTest::addColumn<QByteArray>("meminfo");
        QTest::addColumn<QByteArray>("netDev");
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
        // The processor line ends after two numbers, MemAvailable is absent, and eth0 has neither
        // colon nor counters.
        QTest::newRow("cut short") << QByteArray("cpu 1 2\n") << QByteArray("MemTotal: 100 kB\n")
                                   << QByteArray("Inter-| Receive\n face |bytes\n eth0\n");
        // One bad counter on wlan0 voids the whole sum, although eth0 can still be read. The
        // replacement is made on a copy because the shared text is const.
        QTest::newRow("not numbers") << QByteArray("cpu a b c d\n")
                                     << QByteArray("MemTotal: x kB\nMemAvailable: 1 kB\n")
                                     << QByteArray(linuxMachineStatsNetDev).replace("600", "6x0");
        // Subtracting 20 kB available from 10 kB total would give a negative use, so no reading is
        // expected. The stat text has lines but none for cpu.
        QTest::newRow("more available than there is")
            << QByteArray("intr 1 2\n") << QByteArray("MemTotal: 10 kB\nMemAvailable: 20 kB\n")
            << QByteArray("garbage without a header\n");
    }
    void unreadableFilesGiveNothing() {
        QFETCH(QByteArray, stat);
        QFETCH(QByteArray, meminfo);
        QFETCH(QByteArray, netDev);
        QCOMPARE(LinuxMachineStats::parseStat(stat), std::nullopt);
        QCOMPARE(LinuxMachineStats::parseMeminfo(meminfo), std::nullopt);
        QCOMPARE(LinuxMachineStats::parseNetDev(netDev), std::nullopt);
    }

    void missingFolderGivesNothing() {
        const LinuxMachineStats stats(QStringLiteral("/nonexistent-proc"), QStringLiteral("/nonexistent-disk"));
        QCOMPARE(stats.cpuTicks(), std::nullopt);
        QCOMPARE(stats.receivedBytes(), std::nullopt);
        QCOMPARE(stats.diskSpace(), std::nullopt);
    }

    void readsTheRunningMachine() {
        const LinuxMachineStats stats;
        QVERIFY(stats.cpuTicks());
        QVERIFY(stats.memory());
        QVERIFY(stats.receivedBytes());
        const std::optional<DiskSpace> disk = stats.diskSpace();
        QVERIFY(disk && disk->total > 0 && disk->free <= disk->total);
        // The values change from run to run, so only their relation can be checked. Dereferencing
        // relies on memory() having been verified above.
        QVERIFY(stats.physicalMemory() >= stats.memory()->used);
    }
};

KELTO_TEST(LinuxMachineStatsTest)

#include "LinuxMachineStatsTest.moc"
