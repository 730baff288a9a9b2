/*
 * Runs the power source backend against a mock UPower daemon, on a private bus that is new for
 * each test. The tests change the mock through blocking D-Bus calls, then either read a snapshot
 * or wait for the changed signal. Snapshots are also passed through
 * BatteryDevice::fromPowerSources, so what the backend delivers is checked together with the model
 * that consumes it. The UPower template is started by the tests that want it, not by init, which
 * leaves the bus without the service for the failure case.
 */
#include "model/batteries/BatteryDevice.h"
#include "platform/linux/LinuxPowerSources.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;

namespace {
const QString upower = "org.freedesktop.UPower";
const QString daemonPath = "/org/freedesktop/UPower";
}  // namespace

// The backend against a mock UPower daemon on a private system bus.
class LinuxPowerSourcesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<LinuxPowerSources> m_sources;

    // Blocks until the mock has replied, so a change has been made by the time the next statement
    // runs.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(upower, path, interface, method);
        message.setArguments(arguments);
        return m_bus->connection().call(message);
    }

    QString addBattery(const QString& name, double percent, bool charging) {
        const QString method = charging ? "AddChargingBattery" : "AddDischargingBattery";
        // QtDBus derives the wire type from the C++ type, so qint64 sends the 3600 as a 64-bit
        // integer where a plain literal would go out as 32-bit. The reply carries the new device's
        // object path, which setDevice takes.
        const QDBusMessage reply = call(daemonPath, "org.freedesktop.DBus.Mock", method,
                                        QVariantList{name, QString("Model " + name), percent, qint64(3600)});
        return reply.arguments().value(0).toString();
    }

    void setDevice(const QString& path, const QVariantMap& properties) {
        // The path is wrapped so that it travels as a D-Bus object path; a QString would be sent
        // as a string.
        call(daemonPath, "org.freedesktop.DBus.Mock", "SetDeviceProperties",
             QVariantList{QVariant::fromValue(QDBusObjectPath(path)), properties});
    }

    void setOnBattery(bool onBattery) {
        // Properties.Set expects a variant as its last argument. Without QDBusVariant the bool
        // would be sent bare and the signature would not match.
        call(daemonPath, "org.freedesktop.DBus.Properties", "Set",
             QVariantList{upower, QStringLiteral("OnBattery"), QVariant::fromValue(QDBusVariant(onBattery))});
    }

    // Waits for the backend's callback while running the event loop. An empty result is an answer
    // too and means the read failed; no answer within ten seconds ends the process, so the
    // callback cannot outlive the locals it refers to.
    std::optional<PowerSnapshot> read() {
        bool answered = false;
        std::optional<PowerSnapshot> result;
        m_sources->read([&](std::optional<PowerSnapshot> snapshot) {
            answered = true;
            result = std::move(snapshot);
        });
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            qFatal("no answer from the power sources");
        return result;
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        m_sources = std::make_unique<LinuxPowerSources>(m_bus->connection(), 5000);
    }

    void cleanup() {
        // Released before the bus, whose connection the backend was given.
        m_sources.reset();
        m_bus.reset();
    }

    void readsTheBatteriesAndThePowerState() {
        QVERIFY(m_bus->startTemplate("upower", {{"OnBattery", true}}));
        call(daemonPath, "org.freedesktop.DBus.Mock", "AddAC", {"mock_AC", "Adapter"});
        addBattery("mock_BAT", 57.9, false);

        const std::optional<PowerSnapshot> onBattery = read();
        QVERIFY(onBattery);
        QVERIFY(!onBattery->onAcPower);
        const QList<BatteryDevice> devices = BatteryDevice::fromPowerSources(onBattery->sources);
        QCOMPARE(devices.size(), 1);  // the adapter itself is no battery
        QCOMPARE(devices[0].id, "mac");
        // The percentage is cut, not rounded: 57.9 becomes 57.
        QCOMPARE(devices[0].percent, 57);
        QCOMPARE(devices[0].externalPower, false);

        // The mock battery was added as discharging and stays untouched, so externalPower has to
        // follow the daemon's OnBattery.
        setOnBattery(false);
        const std::optional<PowerSnapshot> onAdapter = read();
        QVERIFY(onAdapter);
        QVERIFY(onAdapter->onAcPower);
        QCOMPARE(BatteryDevice::fromPowerSources(onAdapter->sources).value(0).externalPower, true);
    }

    // Without UPower, or without a system bus at all, nothing is known of
    // the batteries: the read fails, and it does answer.
    void withoutUPowerTheReadFails() { QVERIFY(!read()); }

    void withoutASystemBusTheReadFails() {
        // Connecting to an address where nothing listens still returns a connection object, only a
        // disconnected one, and the backend must cope with it.
        const QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus"));
        QVERIFY(!none.isConnected());
        m_sources = std::make_unique<LinuxPowerSources>(none, 5000);
        QVERIFY(!read());
        // Connection names are shared by the whole process, so this one is given back at the end.
        QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
    }

    void reportsChangesOnlyWhileWatched() {
        // Starts on the adapter, so that setting OnBattery to true below is a real change.
        QVERIFY(m_bus->startTemplate("upower", {{"OnBattery", false}}));
        const QString battery = addBattery("mock_BAT", 80, true);
        QSignalSpy changes(m_sources.get(), &PowerSources::changed);

        // The three changes arise in different places, a daemon property, a device property and
        // the list of devices, and each must lead to a signal. Clearing in between keeps one
        // change from standing in for the next.
        m_sources->startWatching();
        setOnBattery(true);  // adapter pulled
        QVERIFY(changes.wait(5000));
        changes.clear();
        setDevice(battery, {{"Percentage", 79.0}});  // a level change
        QVERIFY(changes.wait(5000));
        changes.clear();
        addBattery("mock_BAT2", 50, false);  // a device added
        QVERIFY(changes.wait(5000));

        m_sources->stopWatching();
        changes.clear();
        // OnBattery was true until here, so this is again a real change that a backend still
        // watching would report.
        setOnBattery(false);
        read();  // a round trip after the change: its signal has arrived by now
        QCOMPARE(changes.count(), 0);
    }
};

KELTO_TEST(LinuxPowerSourcesTest)
#include "LinuxPowerSourcesTest.moc"
