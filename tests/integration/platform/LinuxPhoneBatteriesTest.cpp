/*
 * Runs the phone battery backend against a mocked KDE Connect daemon. Each test gets its own
 * private bus and a backend connected to it; startDaemon then puts a daemon, a device and its
 * battery on that bus. The gdbus helpers shape and change the mock from a separate process, while
 * read() turns the backend's callback into a plain return value. Tests that need no daemon simply
 * leave out startDaemon.
 */
#include "platform/linux/LinuxPhoneBatteries.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;

namespace {
const QString mockKdeconnect = "org.kde.kdeconnect";
const QString mockDaemonPath = "/modules/kdeconnect";
const QString mockPhonePath = "/modules/kdeconnect/devices/abc123";
}  // namespace

// The backend against mocked KDE Connect daemon objects on a private
// session bus.
class LinuxPhoneBatteriesTest : public QObject {
    Q_OBJECT

private:
    // Declared before the backend, so that the backend, which uses this bus's connection, is
    // destroyed first.
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<LinuxPhoneBatteries> m_phones;

    // gdbus takes the mock's object description as GVariant text.
    bool gdbus(const QStringList& arguments) {
        QProcess process;
        process.start("gdbus", QStringList{"call", "--address", m_bus->address(), "--dest", mockKdeconnect} + arguments);
        // False when gdbus cannot start, runs longer than ten seconds, or exits with an error such
        // as a refused call.
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }

    // The call goes to the daemon's path, and the new object's path is an argument. The empty
    // method list is written with its type, since GVariant text cannot infer one from [].
    bool addObject(const QString& path, const QString& interface, const QString& properties) {
        return gdbus({"--object-path", mockDaemonPath, "--method", "org.freedesktop.DBus.Mock.AddObject", path, interface,
                      properties, "@a(ssss) []"});
    }

    // Sent to the changed object's own path. The mock's UpdateProperties also emits
    // PropertiesChanged, which is what a watching backend can react to.
    bool setProperty(const QString& path, const QString& interface, const QString& properties) {
        return gdbus({"--object-path", path, "--method", "org.freedesktop.DBus.Mock.UpdateProperties", interface,
                      properties});
    }

    // A daemon that lists one paired, reachable phone at `charge` percent.
    void startDaemon(const QString& devicesCode = "ret = ['abc123']") {
        QVERIFY(m_bus->startMock(mockKdeconnect, mockDaemonPath, "org.kde.kdeconnect.daemon"));
        // The mock runs devicesCode as Python on each call to devices, which takes two booleans
        // and returns a string list. Whatever the code assigns to ret becomes the answer, so a
        // test can make it sleep or raise.
        QVERIFY(m_bus->addMethod(mockKdeconnect, mockDaemonPath, "org.kde.kdeconnect.daemon", "devices", "bb", "as",
                                 devicesCode));
        QVERIFY(addObject(mockPhonePath, "org.kde.kdeconnect.device", "{'name': <'Pixel'>, 'type': <'phone'>}"));
        QVERIFY(addObject(mockPhonePath + "/battery", "org.kde.kdeconnect.device.battery",
                          "{'charge': <64>, 'isCharging': <false>}"));
    }

    std::optional<QList<PhoneBattery>> read() {
        // Kept apart from result, because an empty result is also a valid answer: it means that
        // the read failed.
        bool answered = false;
        std::optional<QList<PhoneBattery>> result;
        m_phones->read([&](std::optional<QList<PhoneBattery>> phones) {
            answered = true;
            result = std::move(phones);
        });
        // Waiting runs the event loop, so the callback can arrive. On a timeout the process ends,
        // so a late callback can never write to these locals after the function has returned.
        if (!QTest::qWaitFor([&] { return answered; }, 10000))
            qFatal("no answer from the phone batteries");
        return result;
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
        m_phones = std::make_unique<LinuxPhoneBatteries>(m_bus->connection(), 1500);
    }

    void cleanup() {
        // The backend goes before the bus it is connected to.
        m_phones.reset();
        m_bus.reset();
    }

    void readsThePairedPhonesBattery() {
        startDaemon();
        QCOMPARE(read(), (std::optional<QList<PhoneBattery>>(QList<PhoneBattery>{{"abc123", "Pixel", "phone", 64, false}})));
    }

    // What the service answers wrongly, slowly or not at all never blocks
    // and never becomes a reading.
    void badAnswersGiveNoReading_data() {
        QTest::addColumn<QString>("devicesCode");
        QTest::addColumn<bool>("answered");

        // The daemon sleeps for 4 s but the read must end within 3.5 s, so it has to give up
        // before the reply comes. The false in this column means a failed read, not a missing
        // callback.
        QTest::newRow("slow daemon") << "import time; time.sleep(4); ret = ['abc123']" << false;
        // Dots and slashes are not allowed in an element of a D-Bus path. Such an id is dropped
        // and the read still succeeds with an empty list.
        QTest::newRow("id that is no path") << "ret = ['../x']" << true;
        // A well-formed id, but the mock has no object at its path.
        QTest::newRow("device vanished") << "ret = ['gone1']" << true;
        QTest::newRow("daemon fails") << "raise dbus.exceptions.DBusException('boom', name='org.kde.Error')" << false;
    }

    void badAnswersGiveNoReading() {
        QFETCH(QString, devicesCode);
        QFETCH(bool, answered);

        startDaemon(devicesCode);
        QElapsedTimer timer;
        timer.start();
        const std::optional<QList<PhoneBattery>> phones = read();
        QVERIFY(timer.elapsed() < 3500);
        QCOMPARE(phones.has_value(), answered);
        if (phones)
            QVERIFY(phones->isEmpty());
    }

    void withoutTheDaemonTheReadFails() { QVERIFY(!read()); }

    void reportsLevelChangesOnlyWhileWatched() {
        startDaemon();
        QSignalSpy changes(m_phones.get(), &PhoneBatteries::changed);
        m_phones->startWatching();
        QVERIFY(setProperty(mockPhonePath + "/battery", "org.kde.kdeconnect.device.battery", "{'charge': <63>}"));
        QVERIFY(changes.wait(5000));
        QCOMPARE(read().value().value(0).charge, 63);

        m_phones->stopWatching();
        changes.clear();
        QVERIFY(setProperty(mockPhonePath + "/battery", "org.kde.kdeconnect.device.battery", "{'charge': <62>}"));
        // The read is a round trip to the mock, so a signal sent for the change to 62 would have
        // arrived before the count is checked.
        read();
        QCOMPARE(changes.count(), 0);
    }
};

KELTO_TEST(LinuxPhoneBatteriesTest)
#include "LinuxPhoneBatteriesTest.moc"
