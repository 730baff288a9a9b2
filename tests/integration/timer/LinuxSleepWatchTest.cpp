#include "LogindMock.h"
#include "platform/linux/LinuxSleepWatch.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Counts a D-Bus signal it is connected to.
class SignalCount : public QObject {
    Q_OBJECT

public:
    int count = 0;

public Q_SLOTS:
    void heard() { ++count; }
};

}  // namespace

// The sleep watch against python-dbusmock's logind on a private system bus.
class LinuxSleepWatchTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
    }

    void cleanup() { m_bus.reset(); }

    void reportsEachWakeUpWhileWatched() {
        QVERIFY(m_bus->startTemplate("logind"));
        LinuxSleepWatch watch(m_bus->connection());
        QVERIFY(watch.isAvailable());
        QSignalSpy woke(&watch, &SleepWatch::woke);
        watch.startWatching();

        // Going to sleep is no wake-up.
        QVERIFY(test::emitPrepareForSleep(*m_bus, true));
        QVERIFY(test::emitPrepareForSleep(*m_bus, false));
        QVERIFY(woke.wait(5000));
        QCOMPARE(woke.count(), 1);

        QVERIFY(test::emitPrepareForSleep(*m_bus, true));
        QVERIFY(test::emitPrepareForSleep(*m_bus, false));
        QTRY_COMPARE_WITH_TIMEOUT(woke.count(), 2, 5000);
    }

    void hearsNothingOnceNobodyWatches() {
        QVERIFY(m_bus->startTemplate("logind"));
        LinuxSleepWatch watch(m_bus->connection());
        QSignalSpy woke(&watch, &SleepWatch::woke);
        watch.startWatching();
        watch.startWatching();
        watch.stopWatching();
        QVERIFY(test::emitPrepareForSleep(*m_bus, false));
        QVERIFY(woke.wait(5000));

        watch.stopWatching();
        QVERIFY(test::emitPrepareForSleep(*m_bus, false));
        // A second watch hears the next wake-up; by then the first would
        // have heard the one before.
        LinuxSleepWatch witness(m_bus->connection());
        QSignalSpy witnessed(&witness, &SleepWatch::woke);
        witness.startWatching();
        QVERIFY(test::emitPrepareForSleep(*m_bus, false));
        QVERIFY(witnessed.wait(5000));
        QCOMPARE(woke.count(), 1);
    }

    // Watching before logind is on the bus: the wake-ups of the logind that
    // comes later are heard.
    void hearsALogindThatComesLater() {
        LinuxSleepWatch watch(m_bus->connection());
        QSignalSpy woke(&watch, &SleepWatch::woke);
        watch.startWatching();
        QVERIFY(m_bus->startTemplate("logind"));
        QVERIFY(test::emitPrepareForSleep(*m_bus, false));
        QVERIFY(woke.wait(5000));
    }

    // Other senders of a signal of that name are no logind.
    void ignoresTheSignalFromAnotherService() {
        QVERIFY(m_bus->startTemplate("logind"));
        QVERIFY(m_bus->startMock("org.example.Impostor", "/org/freedesktop/login1", "org.freedesktop.login1.Manager"));
        LinuxSleepWatch watch(m_bus->connection());
        QSignalSpy woke(&watch, &SleepWatch::woke);
        watch.startWatching();

        // The test hears the impostor on the watch's connection too.
        SignalCount impostor;
        QVERIFY(m_bus->connection().connect("org.example.Impostor", "/org/freedesktop/login1",
                                            "org.freedesktop.login1.Manager", "PrepareForSleep", &impostor,
                                            SLOT(heard())));
        QDBusMessage call = QDBusMessage::createMethodCall("org.example.Impostor", "/org/freedesktop/login1",
                                                           "org.freedesktop.DBus.Mock", "EmitSignal");
        call << QString("org.freedesktop.login1.Manager") << QString("PrepareForSleep") << QString("b")
             << QVariantList{false};
        QCOMPARE(m_bus->connection().call(call, QDBus::Block, 5000).type(), QDBusMessage::ReplyMessage);
        QVERIFY(test::emitPrepareForSleep(*m_bus, false));
        QVERIFY(woke.wait(5000));
        // The impostor speaks once more; once the test has heard that, the
        // connection has handed out the signals before it.
        QCOMPARE(m_bus->connection().call(call, QDBus::Block, 5000).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(impostor.count, 2);
        QCOMPARE(woke.count(), 1);
    }

    void unavailableWithoutABus() {
        LinuxSleepWatch watch(QDBusConnection(QStringLiteral("kelto-no-such-connection")));
        QVERIFY(!watch.isAvailable());
        watch.startWatching();
        watch.stopWatching();
    }
};

KELTO_TEST(LinuxSleepWatchTest)
#include "LinuxSleepWatchTest.moc"
