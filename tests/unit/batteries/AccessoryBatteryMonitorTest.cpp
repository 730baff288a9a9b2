/*
 * Drives AccessoryBatteryMonitor with a clock moved by hand and a fake Bluetooth service, so that
 * searching, following and losing devices can be checked step by step. The fake holds the device
 * list; a search, a new connection or a change leads to a read whose result arrives with
 * answerReads, so the tests call it before looking at the outcome. An answer of std::nullopt means
 * that the service is not there, an empty list that it knows no devices, and the monitor treats
 * the two differently.
 */
#include "core/Clock.h"
#include "model/batteries/AccessoryBatteryMonitor.h"
#include "platform/fake/FakeAccessoryBatteries.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <memory>

using namespace kelto;

namespace {

const QString monitorKeyboardAddress = "AA:BB:CC:DD:EE:01";
const QString monitorMouseAddress = "AA:BB:CC:DD:EE:02";

AccessoryBattery monitorDevice(const QString& address, const QString& name, qint64 percentage, bool connected = true) {
    return {.address = address, .name = name, .connected = connected, .percentage = percentage};
}

QStringList monitorDescribed(const QList<CompanionBatteryReading>& readings) {
    QStringList list;
    for (const CompanionBatteryReading& reading : readings)
        list.append(reading.name + '@' + QString::number(reading.percent));
    return list;
}

}  // namespace

class AccessoryBatteryMonitorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeAccessoryBatteries> m_bluetooth;
    std::unique_ptr<AccessoryBatteryMonitor> m_monitor;

    AccessoryBatteryMonitor& monitor() { return *m_monitor; }

    // Searches while `devices` are known and follows the keyboard.
    void followKeyboard(const QList<AccessoryBattery>& devices) {
        m_bluetooth->setAnswer(devices);
        monitor().search();
        m_bluetooth->answerReads();
        monitor().connectTo(monitorKeyboardAddress);
        m_bluetooth->answerReads();
    }

private Q_SLOTS:
    void init() {
        m_clock = std::make_unique<ManualClock>();
        m_bluetooth = std::make_unique<FakeAccessoryBatteries>();
        m_monitor = std::make_unique<AccessoryBatteryMonitor>(*m_bluetooth, *m_clock);
    }

    // The monitor was built on the other two objects, so it goes first.
    void cleanup() {
        m_monitor.reset();
        m_bluetooth.reset();
        m_clock.reset();
    }

    void kindComesFromTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<CompanionBatteryKind>("kind");

        QTest::newRow("keyboard") << "Magic KEYBOARD" << CompanionBatteryKind::Keyboard;
        QTest::newRow("tastatur") << "Funk-TastaTur" << CompanionBatteryKind::Keyboard;
        QTest::newRow("maus") << "Maus 3" << CompanionBatteryKind::Mouse;
        QTest::newRow("airpods") << "Annas AirPods Pro" << CompanionBatteryKind::Airpods;
        // Names that fit two kinds fix the order of the checks: AirPods come before keyboards, and
        // keyboards before mice. Case plays no part.
        QTest::newRow("airpods before keyboard") << "airpods keyboard" << CompanionBatteryKind::Airpods;
        QTest::newRow("tastatur before maus") << "Tastatur und Maus" << CompanionBatteryKind::Keyboard;
        QTest::newRow("anything else") << "Lautsprecher" << CompanionBatteryKind::Accessory;
    }

    void kindComesFromTheName() {
        QFETCH(QString, name);
        QFETCH(CompanionBatteryKind, kind);

        QCOMPARE(AccessoryBatteryMonitor::kindFromName(name), kind);
    }

    void searchOffersConnectedDevicesAndEndsAfterThirtySeconds() {
        m_bluetooth->setAnswer(QList{monitorDevice(monitorKeyboardAddress, "Keyboard", 80),
                                     monitorDevice(monitorMouseAddress, "Mouse", 50, false)});
        monitor().search();
        QCOMPARE(m_bluetooth->watcherCount(), 1);
        m_bluetooth->answerReads();
        QCOMPARE(monitor().candidates().size(), 1);
        // The search lasts until the thirtieth second: 29 leave it running, one more ends it. Its
        // watcher goes with it, but the devices found can still be chosen.
        m_clock->advance(29);
        QVERIFY(monitor().searching());
        m_clock->advance(1);
        QVERIFY(!monitor().searching());
        QCOMPARE(monitor().candidates().size(), 1);  // still offered
        QCOMPARE(m_bluetooth->watcherCount(), 0);

        // Nothing found: the search says so at its end.
        m_bluetooth->setAnswer(QList<AccessoryBattery>{});
        monitor().search();
        m_bluetooth->answerReads();
        m_clock->advance(30);
        QCOMPARE(monitor().status(), "Kein Zubehör mit öffentlichem Batteriedienst gefunden");

        // Bluetooth not there at all.
        m_bluetooth->setAnswer(std::nullopt);
        // A missing service ends the search as soon as the read is answered. The 30 seconds that
        // follow must not replace this status with the one for an empty result.
        monitor().search();
        m_bluetooth->answerReads();
        QVERIFY(!monitor().searching());
        QCOMPARE(monitor().status(), "Bluetooth nicht verfügbar");
        m_clock->advance(30);
        QCOMPARE(monitor().status(), "Bluetooth nicht verfügbar");
    }

    void followedDeviceKeepsItsLastGoodLevel() {
        followKeyboard({monitorDevice(monitorKeyboardAddress, "", 80)});
        QVERIFY(!monitor().searching());
        QCOMPARE(monitorDescribed(monitor().readings()), QStringList{"Bluetooth-Zubehör@80"});
        QCOMPARE(monitor().readings()[0].id, monitorKeyboardAddress);
        const QDateTime first = monitor().readings()[0].observedAt;

        // Levels outside 0 to 100 are refused, with 101 and -1 as the nearest wrong values. The
        // old reading stays whole, including its time: observedAt still equals first after the
        // clock has moved on by 180 seconds.
        for (const qint64 nonsense : {qint64(250), qint64(101), qint64(-1)}) {
            m_clock->advance(60);
            m_bluetooth->change(QList{monitorDevice(monitorKeyboardAddress, "", nonsense)});
            m_bluetooth->answerReads();
            QCOMPARE(monitorDescribed(monitor().readings()), QStringList{"Bluetooth-Zubehör@80"});
        }
        m_bluetooth->change(std::nullopt);  // the service went away mid-way
        m_bluetooth->answerReads();
        QCOMPARE(monitor().readings()[0].observedAt, first);

        // The missing service did not end the following, so this change is still picked up. A
        // valid level renews name, percentage and time together.
        m_bluetooth->change(QList{monitorDevice(monitorKeyboardAddress, "Keyboard K3", 79)});
        m_bluetooth->answerReads();
        QCOMPARE(monitorDescribed(monitor().readings()), QStringList{"Keyboard K3@79"});
        QVERIFY(monitor().readings()[0].observedAt > first);

        // Gone: no longer followed, the reading stays with its time.
        m_bluetooth->change(QList<AccessoryBattery>{});
        m_bluetooth->answerReads();
        QVERIFY(monitor().selected().isEmpty());
        QCOMPARE(monitorDescribed(monitor().readings()), QStringList{"Keyboard K3@79"});
        QCOMPARE(m_bluetooth->watcherCount(), 0);

        monitor().remove("not an address");
        QCOMPARE(monitor().readings().size(), 1);
        // Removing works by address and also for a device that is no longer followed, where just
        // the reading is left to delete.
        monitor().remove(monitorKeyboardAddress);
        QVERIFY(monitor().readings().isEmpty());
    }

    void onlyCandidatesAndAtMostEightAreFollowed() {
        QList<AccessoryBattery> devices;
        for (int index = 0; index < 10; ++index)
            devices.append(monitorDevice(QString("AA:BB:CC:DD:EE:%1").arg(index + 10), QString("Maus %1").arg(index), 50));
        m_bluetooth->setAnswer(devices);
        monitor().connectTo(devices[0].address);  // not offered yet
        QVERIFY(monitor().selected().isEmpty());
        // Each accepted connection ends the search, as followKeyboard shows, so every round starts
        // a new one. The first eight devices fill maxSelected; the ninth is offered but refused,
        // and its search therefore goes on.
        for (int index = 0; index < 9; ++index) {
            monitor().search();
            m_bluetooth->answerReads();
            monitor().connectTo(devices[index].address);
            m_bluetooth->answerReads();
        }
        QCOMPARE(monitor().selected().size(), AccessoryBatteryMonitor::maxSelected);
        QCOMPARE(monitor().readings().size(), AccessoryBatteryMonitor::maxSelected);
        QVERIFY(monitor().searching());  // the refused ninth left the search running
    }
};

KELTO_TEST(AccessoryBatteryMonitorTest)
#include "AccessoryBatteryMonitorTest.moc"
