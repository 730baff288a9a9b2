/*
 * Tests the private D-Bus daemon that other tests run against, along with the mock services and
 * processes started on it. A test creates a PrivateBus, starts something on it, and asks over the
 * bus or through /proc whether it is there. The bus also redirects the environment variables for
 * the session and system bus while it lives, so tests that look at the state afterwards put it in
 * an inner scope and check once its destructor has run. Small helpers send blocking calls and turn
 * replies into strings, which lets one table describe quite different services.
 */
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QTest>

#include <optional>

using kelto::test::PrivateBus;

class PrivateBusTest : public QObject {
    Q_OBJECT

private:
    // Blocks for up to 5 seconds; a time-out comes back as an error message, not as a reply.
    // Blocking does no harm here, because the services that answer run in other processes.
    static QDBusMessage call(const QDBusConnection& connection, const QString& service, const QString& path,
                             const QString& interface, const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return connection.call(message, QDBus::Block, 5000);
    }

    // Reduces a reply to its first value as text, so that booleans, numbers and strings fit one
    // expected column. A failed call gives "error: " and its message, which then shows up in the
    // failed comparison. A reply without values gives an empty string.
    static QString firstAnswer(const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage)
            return "error: " + reply.errorMessage();
        QVariant value = reply.arguments().value(0);
        // Properties.Get wraps its value in a D-Bus variant, which has to be opened before it can
        // be read as text.
        if (value.canConvert<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        return value.toString();
    }

    // A process that has ended but was not yet waited for still has its /proc entry, so this asks
    // for more than a kill: the process must also have been reaped.
    static bool isGone(qint64 pid) {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        return !stat.exists();
    }

    // Keeps an unset variable apart from one set to an empty value, which qgetenv alone would not
    // do.
    static std::optional<QByteArray> environment(const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

private Q_SLOTS:
    // Each template comes up on the private bus with its objects in place,
    // and parameters reach it.
    void templatesAnswer_data() {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("expected");

        const QString properties = "org.freedesktop.DBus.Properties";
        QTest::newRow("upower property") << "upower" << QVariantMap() << "org.freedesktop.UPower"
                                         << "/org/freedesktop/UPower" << properties << "Get"
                                         << QVariantList{"org.freedesktop.UPower", "DaemonVersion"} << "0.99";
        // The parameter is read back as a property: OnBattery given as true must be answered with
        // "true".
        QTest::newRow("upower parameter") << "upower" << QVariantMap{{"OnBattery", true}}
                                          << "org.freedesktop.UPower" << "/org/freedesktop/UPower" << properties
                                          << "Get" << QVariantList{"org.freedesktop.UPower", "OnBattery"} << "true";
        QTest::newRow("networkmanager") << "networkmanager" << QVariantMap{{"WirelessEnabled", false}}
                                        << "org.freedesktop.NetworkManager" << "/org/freedesktop/NetworkManager"
                                        << properties << "Get"
                                        << QVariantList{"org.freedesktop.NetworkManager", "WirelessEnabled"}
                                        << "false";
        QTest::newRow("logind") << "logind" << QVariantMap{{"CanSuspend", "no"}} << "org.freedesktop.login1"
                                << "/org/freedesktop/login1" << "org.freedesktop.login1.Manager" << "CanSuspend"
                                << QVariantList() << "no";
        // Calls the mock's own control interface, whose answer is the object path of the adapter
        // just added.
        QTest::newRow("bluez5") << "bluez5" << QVariantMap() << "org.bluez" << "/" << "org.bluez.Mock"
                                << "AddAdapter" << QVariantList{"hci0", "kelto"} << "/org/bluez/hci0";
        QTest::newRow("notification_daemon") << "notification_daemon" << QVariantMap()
                                             << "org.freedesktop.Notifications" << "/org/freedesktop/Notifications"
                                             << "org.freedesktop.Notifications" << "GetServerInformation"
                                             << QVariantList() << "mock-notify";
    }

    void templatesAnswer() {
        QFETCH(QString, templateName);
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, service);
        QFETCH(QString, path);
        QFETCH(QString, interface);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, expected);
        PrivateBus bus;
        QVERIFY(bus.isRunning());
        QVERIFY(bus.startTemplate(templateName, parameters));
        QCOMPARE(firstAnswer(call(bus.connection(), service, path, interface, method, arguments)), expected);
    }

    void failedStartsReportFalse_data() {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::newRow("unknown template") << "no_such_template" << QVariantMap();
        QTest::newRow("template rejects its parameters")
            << "notification_daemon" << QVariantMap{{"capabilities", 5}};
    }

    void failedStartsReportFalse() {
        QFETCH(QString, templateName);
        QFETCH(QVariantMap, parameters);
        PrivateBus bus;
        QVERIFY(!bus.startTemplate(templateName, parameters));
        // A failed start must leave the bus itself usable.
        QVERIFY(bus.isRunning());
    }

    // Programs and libraries that find their buses through the environment
    // reach the private bus, and the previous values come back afterwards.
    void environmentPointsAtTheBusAndIsRestored_data() {
        QTest::addColumn<bool>("setBefore");
        QTest::newRow("unset before") << false;
        QTest::newRow("set before") << true;
    }

    void environmentPointsAtTheBusAndIsRestored() {
        QFETCH(bool, setBefore);
        // Taken before anything is changed, so the values the test run began with can be put back
        // at the end.
        const std::optional<QByteArray> sessionBefore = environment("DBUS_SESSION_BUS_ADDRESS");
        const std::optional<QByteArray> systemBefore = environment("DBUS_SYSTEM_BUS_ADDRESS");
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"}) {
            if (setBefore)
                qputenv(name, "unix:path=/nonexistent/kelto-test");
            else
                qunsetenv(name);
        }
        {
            // The inner scope ends the bus before the checks below, which look at what its
            // destructor left in the environment.
            PrivateBus bus;
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), bus.address().toUtf8());
            QCOMPARE(qgetenv("DBUS_SYSTEM_BUS_ADDRESS"), bus.address().toUtf8());
            // The id belongs to one daemon, so equal ids show that the client program reached this
            // very bus.
            const QString busId = firstAnswer(call(bus.connection(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                   "org.freedesktop.DBus", "GetId"));
            for (const char* which : {"--session", "--system"}) {
                QProcess client;
                // A separate program is used because it must find the bus from the inherited
                // environment alone. The literal form prints the bare value with some padding,
                // which trimmed() removes.
                client.start("dbus-send", {which, "--print-reply=literal", "--dest=org.freedesktop.DBus",
                                           "/org/freedesktop/DBus", "org.freedesktop.DBus.GetId"});
                QVERIFY(client.waitForFinished(10000));
                QCOMPARE(QString::fromUtf8(client.readAllStandardOutput()).trimmed(), busId);
            }
        }
        // A variable that was unset has to be unset again, not left empty; the optional makes that
        // difference visible.
        QCOMPARE(environment("DBUS_SESSION_BUS_ADDRESS"),
                 setBefore ? std::optional<QByteArray>("unix:path=/nonexistent/kelto-test") : std::nullopt);
        QCOMPARE(environment("DBUS_SYSTEM_BUS_ADDRESS"),
                 setBefore ? std::optional<QByteArray>("unix:path=/nonexistent/kelto-test") : std::nullopt);
        for (const auto& [name, value] : {std::pair{"DBUS_SESSION_BUS_ADDRESS", sessionBefore},
                                          std::pair{"DBUS_SYSTEM_BUS_ADDRESS", systemBefore}}) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

    void genericMockRecordsItsCalls() {
        PrivateBus bus;
        const QString service = "com.example.KeltoTest";
        const QString path = "/com/example/Thing";
        const QString interface = "com.example.Thing";
        QVERIFY(bus.startMock(service, path, interface));
        // The signatures say two integers in, one out, and the last argument is the Python code
        // the mock runs: 2 and 3 set ret to 5.
        QVERIFY(bus.addMethod(service, path, interface, "Sum", "ii", "i", "ret = args[0] + args[1]"));
        // Takes a string and an array of strings and returns nothing, so the test looks at the
        // type of the reply instead of a value.
        QVERIFY(bus.addMethod(service, path, interface, "Tag", "sas", "", ""));

        QCOMPARE(firstAnswer(call(bus.connection(), service, path, interface, "Sum", {2, 3})), QString("5"));
        const QDBusMessage tagged = call(bus.connection(), service, path, interface, "Tag",
                                         {"two words", QStringList{"a", "b"}});
        QCOMPARE(tagged.type(), QDBusMessage::ReplyMessage);
        // Calls are listed in the order made, with the arguments separated by spaces and unquoted;
        // a list appears in brackets.
        QCOMPARE(bus.calls(service, path), (QStringList{"Sum 2 3", "Tag two words [a, b]"}));
    }

    void startedProcessUsesTheBus() {
        PrivateBus bus;
        // The last argument is the bus name to wait for. Once the call returns, the name must
        // already be owned, as the next check asks for its owner without waiting.
        QProcess* process = bus.startProcess("/usr/bin/python3",
                                             {"-m", "dbusmock", "com.example.Other", "/", "com.example.Other"},
                                             "com.example.Other");
        QVERIFY(process);
        QCOMPARE(bus.connection().interface()->servicePid("com.example.Other").value(),
                 uint(process->processId()));
        // This program exits without taking the name, so the start must end in a null pointer.
        QVERIFY(!bus.startProcess("/bin/true", {}, "com.example.Never"));
    }

    // Nothing started for a bus outlives it.
    void destructionStopsEveryProcess() {
        // Declared outside the scope, because they are needed after the bus and its connection are
        // gone.
        qint64 mockPid = 0;
        qint64 daemonPid = 0;
        qint64 extraPid = 0;
        QString connectionName;
        QString socket;
        {
            PrivateBus bus;
            QVERIFY(bus.startTemplate("upower"));
            // Sleep takes no bus name, so none is given to wait for. Its 60 seconds outlast the
            // test, so it can't have ended by itself when it is checked.
            QProcess* extra = bus.startProcess("/bin/sleep", {"60"});
            QVERIFY(extra);
            QDBusConnectionInterface* driver = bus.connection().interface();
            mockPid = driver->servicePid("org.freedesktop.UPower").value();
            // Asking for the owner of the bus's own name gives the process id of the daemon.
            daemonPid = driver->servicePid("org.freedesktop.DBus").value();
            connectionName = bus.connection().name();
            // Cuts the socket path out of the address: "unix:path=/tmp/x,guid=1" becomes "/tmp/x".
            socket = bus.address().section("unix:path=", 1).section(',', 0, 0);
            // Without these checks a process id of 0 or a wrong path would make the later tests
            // for absence pass for nothing.
            QVERIFY(mockPid > 0 && daemonPid > 0 && QFile::exists(socket));
            extraPid = extra->processId();
            QVERIFY(!isGone(extraPid));
        }
        QVERIFY(isGone(mockPid));
        QVERIFY(isGone(daemonPid));
        QVERIFY(isGone(extraPid));
        // Looks the connection up by name without opening one; a name that is no longer registered
        // gives a disconnected object.
        QVERIFY(!QDBusConnection(connectionName).isConnected());
        QVERIFY(!QFile::exists(socket));
    }
};

KELTO_TEST(PrivateBusTest)
#include "PrivateBusTest.moc"
