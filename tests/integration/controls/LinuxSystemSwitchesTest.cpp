/*
 * Tests the reading, writing and watching of Wi-Fi, Bluetooth, dark mode and do-not-disturb
 * against mocked services. A case starts the services it needs on a private bus, makes a
 * LinuxSystemSwitches with that bus as both system and session bus, and goes through the helpers
 * read and written, which wait for the callback. Dark mode is written by running a program, so
 * fake tools take the place of the desktop's own and note their arguments. The watching cases
 * start watching first and change the mock afterwards, as only changes made while watched are
 * expected to be signalled.
 */
#include "platform/linux/LinuxSystemSwitches.h"
#include "support/FakeTool.h"
#include "support/MockSettingsPortal.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

// Lets the enum travel through a data column with addColumn and QFETCH. The macro has to stand
// outside any namespace, hence the full name.
Q_DECLARE_METATYPE(kelto::LinuxSystemSwitches::DarkWriter)

namespace {

const QString nm = QStringLiteral("org.freedesktop.NetworkManager");
const QString nmPath = QStringLiteral("/org/freedesktop/NetworkManager");
// The mock's helpers that add and remove objects are called on this path; NetworkManager's own
// properties and signals belong to nmPath.
const QString nmMain = QStringLiteral("/org/freedesktop");
// The interface through which python-dbusmock lets a test steer a mocked object.
const QString mock = QStringLiteral("org.freedesktop.DBus.Mock");

// A reading is a value even when each switch in it is absent, so an empty result can only mean
// that no answer came in time.
std::optional<SwitchesReading> read(SystemSwitches& switches, int timeoutMs = 5000) {
    std::optional<SwitchesReading> result;
    switches.readSwitches([&](const SwitchesReading& reading) { result = reading; });
    static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, timeoutMs));
    return result;
}

// Takes the write as a function that is handed the completion callback, so one helper serves each
// switch. No answer within 5 seconds counts as a failed write.
bool written(std::function<void(SystemSwitches::Written)> write) {
    std::optional<bool> result;
    write([&](bool ok) { result = ok; });
    static_cast<void>(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    return result.value_or(false);
}

QVariant mockCall(QDBusConnection bus, const QString& service, const QString& path, const QString& method,
                  const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, mock, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call);
    // The first value of the reply, or a null QVariant if the method returns nothing, which
    // removeDevice relies on.
    return reply.arguments().value(0);
}

// Returns the object path of the new device, which the other helpers pass back to the mock to name
// it.
QString addWifiDevice(test::PrivateBus& bus) {
    return mockCall(bus.connection(), nm, nmMain, QStringLiteral("AddWiFiDevice"),
                    {QStringLiteral("wlan0"), QStringLiteral("wlan0"), 100})
        .toString();
}

// A wireless device unplugged, as NetworkManager reports it.
bool removeDevice(test::PrivateBus& bus, const QString& device) {
    // Three steps: the device list is emptied, the object removed and only then the signal sent,
    // so a read set off by the signal already finds the device gone. The list is emptied as a
    // whole, which fits a fixture with a single device.
    QDBusMessage setDevices = QDBusMessage::createMethodCall(
        nm, nmPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    // Typed as a list of object paths so that it keeps its D-Bus type even when empty;
    // Properties.Set wants it wrapped in a variant.
    const QVariant none = QVariant::fromValue(QList<QDBusObjectPath>{});
    setDevices << nm << QStringLiteral("Devices") << QVariant::fromValue(QDBusVariant(none));
    // RemoveObject and EmitSignal return nothing, so null means success; an error reply would
    // carry its text as the first value.
    return bus.connection().call(setDevices).type() == QDBusMessage::ReplyMessage &&
           mockCall(bus.connection(), nm, nmMain, QStringLiteral("RemoveObject"), {device}).isNull() &&
           mockCall(bus.connection(), nm, nmPath, QStringLiteral("EmitSignal"),
                    {nm, QStringLiteral("DeviceRemoved"), QStringLiteral("o"),
                     QVariant(QVariantList{QVariant::fromValue(QDBusObjectPath(device))})})
               .isNull();
}

// A joined wireless network named "Home".
bool joinHome(test::PrivateBus& bus) {
    // Each step needs the path returned by the one before: the access point and the connection
    // belong to the device, and the active connection ties all three together.
    const QString device = addWifiDevice(bus);
    // The types of the arguments matter on the bus: the u suffix sends unsigned integers and uchar
    // a single byte, where a plain 80 would go out as a signed integer.
    const QString point = mockCall(bus.connection(), nm, nmMain, QStringLiteral("AddAccessPoint"),
                                   {device, QStringLiteral("ap0"), QStringLiteral("Home"),
                                    QStringLiteral("00:11:22:33:44:55"), 2u, 2412u, 54000u,
                                    QVariant::fromValue(uchar(80)), 0u})
                              .toString();
    const QString connection = mockCall(bus.connection(), nm, nmMain, QStringLiteral("AddWiFiConnection"),
                                        {device, QStringLiteral("Home"), QStringLiteral("Home"), QString()})
                                   .toString();
    const QString active = mockCall(bus.connection(), nm, nmMain, QStringLiteral("AddActiveConnection"),
                                    {QStringList{device}, connection, point, QStringLiteral("home"), 2u})
                               .toString();
    return !active.isEmpty();
}

}  // namespace

// The system switches over mocked NetworkManager, BlueZ and desktop portal
// on a private bus.
class LinuxSystemSwitchesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::PrivateBus> m_bus;

    // No writer by default, so only the cases that name one can run a program for dark mode. The
    // timeout can be shortened for services that answer too late.
    LinuxSystemSwitches::Options options(int timeoutMs = 2000) const {
        return {.timeoutMs = timeoutMs, .darkWriter = LinuxSystemSwitches::DarkWriter::None, .darkProgram = {}};
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
    }
    void cleanup() { m_bus.reset(); }

    void readsAndWritesEverySwitch() {
        QVERIFY(m_bus->startTemplate("networkmanager"));
        QVERIFY(joinHome(*m_bus));
        QVERIFY(m_bus->startTemplate("bluez5"));
        // BlueZ's template has its own mock interface, so mockCall, which uses the general one,
        // does not fit here.
        QDBusMessage adapter = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                              QStringLiteral("org.bluez.Mock"),
                                                              QStringLiteral("AddAdapter"));
        adapter << QStringLiteral("hci0") << QStringLiteral("desk");
        QCOMPARE(m_bus->connection().call(adapter).type(), QDBusMessage::ReplyMessage);
        test::MockSettingsPortal portal(*m_bus);
        QVERIFY(portal.start({QStringLiteral("ReadOne")}));
        // In the appearance portal 1 means that dark is preferred. It has to be sent as an
        // unsigned integer, hence the suffix.
        QVERIFY(portal.store(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1u));
        // GNOME has no do-not-disturb key as such: banners switched off are read as do-not-disturb
        // being active.
        QVERIFY(portal.store(QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"),
                             false));
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(), options());
        const std::optional<SwitchesReading> first = read(switches);
        QVERIFY(first);
        QCOMPARE(first->wifi, true);
        QCOMPARE(first->wifiName, QStringLiteral("Home"));
        QCOMPARE(first->bluetooth, true);
        QCOMPARE(first->dark, true);
        // Dark mode can be read through the portal, yet not set, because options() names no
        // writer.
        QCOMPARE(first->darkSettable, false);
        QCOMPARE(first->doNotDisturb, DoNotDisturb{.active = true});

        QVERIFY(written([&](auto done) { switches.writeWifi(false, done); }));
        QVERIFY(written([&](auto done) { switches.writeBluetooth(false, done); }));
        // Dark mode is written only where the desktop's setting has a writer.
        QVERIFY(!written([&](auto done) { switches.writeDark(false, done); }));
        const std::optional<SwitchesReading> after = read(switches);
        QVERIFY(after);
        QCOMPARE(after->wifi, false);
        // With the radio off the network name has to go too, even though the mock was set up with
        // "Home" as the joined network.
        QCOMPARE(after->wifiName, std::nullopt);
        QCOMPARE(after->bluetooth, false);
    }

    // A portal older than ReadOne answers through Read, one variant deeper;
    // dark mode and do-not-disturb read the same from every version.
    void readsThePortalOfEveryVersion_data() {
        QTest::addColumn<QStringList>("methods");
        QTest::newRow("ReadOne") << QStringList{"ReadOne"};
        QTest::newRow("Read only") << QStringList{"Read"};
        QTest::newRow("both") << QStringList{"ReadOne", "Read"};
    }
    void readsThePortalOfEveryVersion() {
        QFETCH(QStringList, methods);
        test::MockSettingsPortal portal(*m_bus);
        QVERIFY(portal.start(methods));
        QVERIFY(portal.store(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1u));
        QVERIFY(portal.store(QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"),
                             false));
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(), options());
        // Read twice with the same object: the second answer must equal the first, whatever the
        // object has learnt about the portal's methods in between.
        for (int round = 0; round < 2; ++round) {
            const std::optional<SwitchesReading> reading = read(switches);
            QVERIFY(reading);
            QCOMPARE(reading->dark, true);
            QCOMPARE(reading->doNotDisturb, DoNotDisturb{.active = true});
        }
    }

    // Wi-Fi is there only with a wireless device: without one (or with a
    // wired one only) it is absent, whatever the radio switch says. A
    // device plugged in or taken out while watched is reported.
    void wifiNeedsAWirelessDevice_data() {
        QTest::addColumn<QString>("devices");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<std::optional<bool>>("wifi");
        // An empty value means that there is no Wi-Fi to switch, which differs from false in the
        // last row, where a device exists but the radio is off.
        QTest::newRow("no device") << "" << true << std::optional<bool>();
        QTest::newRow("wired only") << "wired" << true << std::optional<bool>();
        QTest::newRow("wired and wireless, on") << "wired wireless" << true << std::optional(true);
        QTest::newRow("wireless, off") << "wireless" << false << std::optional(false);
    }
    void wifiNeedsAWirelessDevice() {
        QFETCH(QString, devices);
        QFETCH(bool, enabled);
        QFETCH(std::optional<bool>, wifi);
        // The radio switch is set as the template starts, independently of the devices, so a row
        // can combine "on" with no wireless device.
        QVERIFY(m_bus->startTemplate("networkmanager", {{"WirelessEnabled", enabled}}));
        // "wireless" does not contain "wired", so the two checks do not overlap; "wired wireless"
        // passes both and gets both devices.
        if (devices.contains(QLatin1String("wired")))
            QVERIFY(!mockCall(m_bus->connection(), nm, nmMain, QStringLiteral("AddEthernetDevice"),
                              {QStringLiteral("eth0"), QStringLiteral("eth0"), 100})
                         .toString()
                         .isEmpty());
        if (devices.contains(QLatin1String("wireless")))
            QVERIFY(!addWifiDevice(*m_bus).isEmpty());
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(), options());
        QCOMPARE(read(switches)->wifi, wifi);
    }
    void followsAWirelessDeviceComingAndGoing() {
        QVERIFY(m_bus->startTemplate("networkmanager"));
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(), options());
        switches.startWatching();
        QCOMPARE(read(switches)->wifi, std::nullopt);
        // Made after the first read, so signals sent while that read was waited for are not
        // counted as the arrival of the device.
        QSignalSpy changed(&switches, &SystemSwitches::switchesChanged);
        const QString device = addWifiDevice(*m_bus);
        QVERIFY(!device.isEmpty());
        // wait() only sees signals that come from now on; the second condition accepts one that
        // was already delivered while the device was being added.
        QVERIFY(changed.wait(3000) || !changed.isEmpty());
        QCOMPARE(read(switches)->wifi, true);
        // Without this the signal of the arrival would satisfy the check for the removal.
        changed.clear();
        QVERIFY(removeDevice(*m_bus, device));
        QVERIFY(changed.wait(3000) || !changed.isEmpty());
        QCOMPARE(read(switches)->wifi, std::nullopt);
        switches.stopWatching();
    }

    // The dark switch can act only where the desktop has a writer and its
    // program is installed.
    void darkIsSettableOnlyWithAWriter_data() {
        using Writer = LinuxSystemSwitches::DarkWriter;
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("settable");
        QTest::newRow("GNOME") << Writer::Gnome << true << true;
        QTest::newRow("Plasma") << Writer::Plasma << true << true;
        // The writer is known but its program is not found, which must count the same as having no
        // writer.
        QTest::newRow("GNOME without gsettings") << Writer::Gnome << false << false;
        QTest::newRow("another desktop") << Writer::None << true << false;
    }
    void darkIsSettableOnlyWithAWriter() {
        QFETCH(LinuxSystemSwitches::DarkWriter, writer);
        QFETCH(bool, installed);
        QFETCH(bool, settable);
        test::TestHome home;
        // In the row without gsettings the tool gets another name, so the folder put on PATH
        // exists but holds no program of the wanted name.
        test::FakeTool tool(installed ? QStringLiteral("gsettings") : QStringLiteral("something-else"));
        test::FakeTool plasma(QStringLiteral("plasma-apply-colorscheme"));
        // PATH is cut down to the fake tool's folder, so a gsettings installed on the machine
        // running the test cannot change the outcome. This has to be in place before the switches
        // look for their program.
        const test::VariableGuard path("PATH", QFileInfo(tool.path()).absolutePath().toUtf8());
        // No program path is given, so the writer's program has to be found by name.
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(),
                                     {.timeoutMs = 2000, .darkWriter = writer, .darkProgram = {}});
        QCOMPARE(read(switches)->darkSettable, settable);
    }

    // Dark mode goes to the running desktop's own setting, as one program
    // run with its arguments; a failing run is a failed write.
    void writesDarkModeForTheDesktop_data() {
        using Writer = LinuxSystemSwitches::DarkWriter;
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ok");
        // The part common to both GNOME rows; the value to store is appended, which gives "set
        // org.gnome.desktop.interface color-scheme prefer-dark" for dark.
        const QStringList gnome{"set", "org.gnome.desktop.interface", "color-scheme"};
        QTest::newRow("GNOME dark") << Writer::Gnome << true << 0 << gnome + QStringList{"prefer-dark"} << true;
        QTest::newRow("GNOME light") << Writer::Gnome << false << 0 << gnome + QStringList{"default"} << true;
        QTest::newRow("Plasma dark") << Writer::Plasma << true << 0 << QStringList{"BreezeDark"} << true;
        QTest::newRow("Plasma light") << Writer::Plasma << false << 0 << QStringList{"BreezeLight"} << true;
        // The program still runs with its usual arguments; only its exit code 1 turns the write
        // into a failure.
        QTest::newRow("Plasma refuses") << Writer::Plasma << true << 1 << QStringList{"BreezeDark"} << false;
        // An empty list stands for "no program may run", not for a run without arguments.
        QTest::newRow("no writer") << Writer::None << true << 0 << QStringList() << false;
    }
    void writesDarkModeForTheDesktop() {
        QFETCH(LinuxSystemSwitches::DarkWriter, writer);
        QFETCH(bool, dark);
        QFETCH(int, exitCode);
        QFETCH(QStringList, arguments);
        QFETCH(bool, ok);
        test::TestHome home;
        test::FakeTool tool(QStringLiteral("dark-writer"));
        tool.setExitCode(exitCode);
        // The fake tool is given by its path, so its name does not matter and PATH can stay as it
        // is.
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(),
                                     {.timeoutMs = 2000, .darkWriter = writer, .darkProgram = tool.path()});
        QCOMPARE(written([&](auto done) { switches.writeDark(dark, done); }), ok);
        const QList<test::FakeTool::Call> calls = tool.calls();
        // Exactly one run is expected, or none where the row lists no arguments. A retry after a
        // failure would show up here as a second call.
        QCOMPARE(calls.size(), arguments.isEmpty() ? 0 : 1);
        if (!calls.isEmpty())
            QCOMPARE(calls.first().arguments, arguments);
    }

    // However a service fails, its switch reads as absent, the others stay
    // and the answer comes without waiting on the main thread.
    void failingServicesReadAsAbsent_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("nothing runs") << "missing";
        QTest::newRow("answers nonsense") << "nonsense";
        QTest::newRow("answers too slowly") << "slow";
    }
    void failingServicesReadAsAbsent() {
        QFETCH(QString, failure);
        // Made for each row but started only for "nonsense"; until then nothing answers under the
        // portal's name.
        test::MockSettingsPortal portal(*m_bus);
        // The services run but hold values of the wrong type: text where the portal should give a
        // number, and "yes" where NetworkManager should give a boolean.
        if (failure == QLatin1String("nonsense")) {
            QVERIFY(portal.start({QStringLiteral("ReadOne")}));
            QVERIFY(portal.store(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                                 QStringLiteral("dark")));
            // A bare mock instead of the template, so that WirelessEnabled can be added with a
            // type the real service would not use.
            QVERIFY(m_bus->startMock(nm, nmPath, nm));
            QDBusMessage property = QDBusMessage::createMethodCall(nm, nmPath, mock, QStringLiteral("AddProperty"));
            property << nm << QStringLiteral("WirelessEnabled")
                     << QVariant::fromValue(QDBusVariant(QStringLiteral("yes")));
            QCOMPARE(m_bus->connection().call(property).type(), QDBusMessage::ReplyMessage);
        } else if (failure == QLatin1String("slow")) {
            QVERIFY(m_bus->startMock(test::MockSettingsPortal::service, test::MockSettingsPortal::path,
                                     test::MockSettingsPortal::interface));
            // The answer takes 2 seconds, far beyond the 400 ms timeout, and would then say dark.
            // Waiting for it would therefore show twice: in the time taken and in a dark value
            // that is not absent.
            QVERIFY(m_bus->addMethod(test::MockSettingsPortal::service, test::MockSettingsPortal::path,
                                     test::MockSettingsPortal::interface, QStringLiteral("ReadOne"),
                                     QStringLiteral("ss"), QStringLiteral("v"),
                                     QStringLiteral("import time; time.sleep(2); ret = dbus.UInt32(1)")));
        }
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(), options(400));
        QElapsedTimer clock;
        clock.start();
        std::optional<SwitchesReading> result;
        switches.readSwitches([&](const SwitchesReading& reading) { result = reading; });
        // The answer must come through the event loop, not from inside the call, even when nothing
        // runs on the bus and failure is known quickly.
        QVERIFY(!result);
        // Half the timeout of 400 ms: a call that sat out a slow service would take longer than
        // this.
        QVERIFY(clock.elapsed() < 200);
        QVERIFY(QTest::qWaitFor([&] { return result.has_value(); }, 3000));
        // Compared as a whole with an empty reading, so one failing service must not leave a
        // made-up value in any switch.
        QCOMPARE(*result, SwitchesReading{});
    }

    // A service that comes while watched is reported, so its switch is read.
    void aServiceComingBackIsReported() {
        LinuxSystemSwitches switches(m_bus->connection(), m_bus->connection(), options());
        QSignalSpy changed(&switches, &SystemSwitches::switchesChanged);
        // Nothing runs under NetworkManager's name yet; watching has to begin before the service
        // starts, or its arrival would go unnoticed.
        switches.startWatching();
        QVERIFY(m_bus->startTemplate("networkmanager"));
        QVERIFY(changed.wait(3000) || !changed.isEmpty());
        // The service alone is not enough for a Wi-Fi value, as the switch stays absent without a
        // wireless device.
        QVERIFY(!addWifiDevice(*m_bus).isEmpty());
        QCOMPARE(read(switches)->wifi, true);
        switches.stopWatching();
    }
};

KELTO_TEST(LinuxSystemSwitchesTest)

#include "LinuxSystemSwitchesTest.moc"
