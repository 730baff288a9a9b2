/*
 * Checks whether LinuxAccessibility reports trust correctly when the accessibility launcher is
 * absent, switched on, switched off or without an address. Every test gets a fresh private bus
 * from init(), and startLauncher() must run before the object under test is asked, because it
 * creates the mock that answers. isTrusted() then queries from a worker thread, while
 * requestTrust() is called on the main thread.
 */
#include "platform/linux/LinuxAccessibility.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>
#include <QtConcurrent>

#include <memory>

using namespace kelto;

namespace {
const QString busName = "org.a11y.Bus";
const QString busPath = "/org/a11y/bus";
}  // namespace

// AT-SPI's launcher on a private bus, played by dbusmock.
class LinuxAccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;

    // As callers do: off the main thread.
    bool isTrusted(const LinuxAccessibility& accessibility) {
        // result() blocks until the worker is done, so capturing the reference in the lambda is
        // sound.
        return QtConcurrent::run([&] { return accessibility.isTrusted(); }).result();
    }

    bool startLauncher(const QString& address, bool enabled) {
        if (!m_bus->startMock(busName, busPath, "org.a11y.Bus") ||
            !m_bus->addMethod(busName, busPath, "org.a11y.Bus", "GetAddress", "", "s",
                              QString("ret = '%1'").arg(address)))
            return false;
        QDBusMessage add = QDBusMessage::createMethodCall(busName, busPath, "org.freedesktop.DBus.Mock", "AddProperty");
        // The value is wrapped in QDBusVariant so that it travels as a D-Bus variant, which
        // AddProperty expects; a bare bool would change the call's signature.
        add << QString("org.a11y.Status") << QString("IsEnabled") << QVariant::fromValue(QDBusVariant(enabled));
        return m_bus->connection().call(add).type() == QDBusMessage::ReplyMessage;
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
    }

    void cleanup() { m_bus.reset(); }

    // No mock is started here, so nobody owns the launcher's name on this bus.
    void noAccessibilityBus() {
        LinuxAccessibility accessibility(m_bus->connection(), 1000);
        QVERIFY(!isTrusted(accessibility));
    }

    void trust_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("switched on") << "unix:path=/tmp/at-spi-bus" << true << true;
        QTest::newRow("switched off") << "unix:path=/tmp/at-spi-bus" << false << false;
        QTest::newRow("no address") << "" << true << false;
    }

    void trust() {
        QFETCH(QString, address);
        QFETCH(bool, enabled);
        QFETCH(bool, trusted);
        QVERIFY(startLauncher(address, enabled));
        LinuxAccessibility accessibility(m_bus->connection(), 2000);
        QCOMPARE(isTrusted(accessibility), trusted);
    }

    void requestSwitchesAccessibilityOn() {
        QVERIFY(startLauncher("unix:path=/tmp/at-spi-bus", false));
        LinuxAccessibility accessibility(m_bus->connection(), 2000);
        // Establishes the starting state; without it the last check could pass even if
        // requestTrust() did nothing.
        QVERIFY(!isTrusted(accessibility));
        accessibility.requestTrust();
        // Asks repeatedly, so the switch may take effect some time after requestTrust() has
        // returned.
        QTRY_VERIFY(isTrusted(accessibility));
    }
};

KELTO_TEST(LinuxAccessibilityTest)
#include "LinuxAccessibilityTest.moc"
