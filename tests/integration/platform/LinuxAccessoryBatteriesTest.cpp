/*
 * Runs LinuxAccessoryBatteries against a mock BlueZ, covering a reading, a missing service and
 * change signals. startBluez() fills the mock with devices, setLevel() alters the keyboard's
 * level, and read() turns the callback answer into a return value by running the event loop. The
 * backend shares the bus fixture's connection, so it is created after the bus and destroyed before
 * it. The test without BlueZ simply leaves startBluez() out.
 */
#include "platform/linux/LinuxAccessoryBatteries.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;

namespace {
const QString mockBluez = "org.bluez";
const QString mockKeyboard = "AA:BB:CC:DD:EE:01";
const QString mockDevicePath = "/org/bluez/hci0/dev_AA_BB_CC_DD_EE_01";
}  // namespace

// The backend against a mock BlueZ on a private system bus.
class LinuxAccessoryBatteriesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<LinuxAccessoryBatteries> m_batteries;

    // Blocks until the reply is in and returns it even when it is an error, so a caller that
    // depends on success has to look at its type.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(mockBluez, path, interface, method);
        message.setArguments(arguments);
        return m_bus->connection().call(message);
    }

    void setLevel(QVariant level) {
        // UpdateProperties makes dbusmock send PropertiesChanged as well as store the value, and
        // that signal is what the watching test depends on.
        call(mockDevicePath, "org.freedesktop.DBus.Mock", "UpdateProperties",
             {"org.bluez.Battery1", QVariantMap{{"Percentage", level}}});
    }

    std::optional<QList<AccessoryBattery>> read() {
        bool answered = false;
        std::optional<QList<AccessoryBattery>> result;
        // The callback writes to locals of read(), so the function must not return before it has
        // run; that is why a missing answer ends the program below instead of merely failing.
        m_batteries->read([&](std::optional<QList<AccessoryBattery>> devices) {
            answered = true;
            result = std::move(devices);
        });
        // Keeps processing events while it waits; a plain sleep would keep an answer delivered
        // through the event loop from arriving.
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            qFatal("no answer from the Bluetooth batteries");
        return result;
    }

    // A mock BlueZ with one adapter, a connected keyboard that reports its
    // battery and a speaker that reports none.
    void startBluez() {
        QVERIFY(m_bus->startTemplate("bluez5"));
        call("/", "org.bluez.Mock", "AddAdapter", {"hci0", "computer"});
        call("/", "org.bluez.Mock", "AddDevice", {"hci0", mockKeyboard, "Keyboard K3"});
        call("/", "org.bluez.Mock", "AddDevice", {"hci0", "AA:BB:CC:DD:EE:02", "Speaker"});
        call("/", "org.bluez.Mock", "ConnectDevice", {"hci0", mockKeyboard});
        // Gives the battery interface to the keyboard alone, which is what sets it apart from the
        // speaker. BlueZ publishes Percentage as a byte, hence the uchar; a plain 77 would go out
        // as a 32-bit integer.
        const QDBusMessage added = call(mockDevicePath, "org.freedesktop.DBus.Mock", "AddProperties",
                                        {"org.bluez.Battery1", QVariantMap{{"Percentage", QVariant::fromValue(uchar(77))}}});
        QCOMPARE(added.type(), QDBusMessage::ReplyMessage);
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        m_batteries = std::make_unique<LinuxAccessoryBatteries>(m_bus->connection(), 3000);
    }

    void cleanup() {
        m_batteries.reset();
        m_bus.reset();
    }

    void readsTheDevicesThatReportABattery() {
        startBluez();
        const std::optional<QList<AccessoryBattery>> devices = read();
        QVERIFY(devices);
        // One entry for two devices: the speaker is left out altogether rather than listed with a
        // made-up level.
        QCOMPARE(*devices, (QList<AccessoryBattery>{{mockKeyboard, "Keyboard K3", true, 77}}));

        // Nonsense is passed on as reported; the monitor drops it.
        setLevel(QVariant::fromValue(uchar(250)));
        QCOMPARE(read().value().value(0).percentage, 250);
    }

    // Without BlueZ the answer says so at once; it is no empty list.
    void withoutBluezTheReadFails() {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!read());
        QVERIFY(timer.elapsed() < 2000);
    }

    void reportsChangesOnlyWhileWatched() {
        startBluez();
        // The spy is attached before watching starts, so no early signal can slip past it.
        QSignalSpy changes(m_batteries.get(), &AccessoryBatteries::changed);
        m_batteries->startWatching();
        setLevel(QVariant::fromValue(uchar(76)));
        QVERIFY(changes.wait(5000));
        // The signal carries no level that the test uses; the new value, 76 after 77, comes from a
        // fresh reading.
        QCOMPARE(read().value().value(0).percentage, 76);

        m_batteries->stopWatching();
        // Drops the signals counted while watching was on, so the final count covers just the
        // change to 75.
        changes.clear();
        setLevel(QVariant::fromValue(uchar(75)));
        read();  // a round trip after the change: its signal has arrived by now
        QCOMPARE(changes.count(), 0);
    }
};

KELTO_TEST(LinuxAccessoryBatteriesTest)
#include "LinuxAccessoryBatteriesTest.moc"
