/*
 * Runs the notification mirror against a private bus with a notification daemon on it. Each test
 * starts from a fresh fixture and bus, brings up the mirror, and in most cases sends notifications
 * with notify-send or over a D-Bus connection, then checks the mirror's items and often the calls
 * the server recorded. Mirroring happens asynchronously, so the tests wait with the QTRY macros,
 * and a test for something skipped sends a later call that is kept and waits for that one.
 */
#include "model/alerts/NotificationMirror.h"
#include "core/settings/RawDefaults.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/linux/LinuxNotificationMonitor.h"
#include "support/AlertFixture.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {
const QString server = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage notifyCall(const QString& app, const QString& summary, const QString& body) {
    QDBusMessage call = QDBusMessage::createMethodCall(server, serverPath, server, "Notify");
    // The D-Bus signature follows from the C++ types, here susssasa{sv}i; without its cast the 0
    // would go out as a signed integer and no longer match.
    call << app << quint32(0) << QString() << summary << body << QStringList() << QVariantMap() << qint32(-1);
    return call;
}
}  // namespace

// The mirror on a real bus: notifications sent by other programs reach it
// through a watching connection, while the server still gets them.
class NotificationMonitorBusTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;
    std::unique_ptr<test::AlertFixture> m_fixture;
    std::unique_ptr<FakeAppDirectory> m_apps;
    std::unique_ptr<LinuxNotificationMonitor> m_monitor;
    std::unique_ptr<NotificationMirror> m_mirror;

    void makeMirror(const QString& busAddress) {
        // The monitor gets the program's own connection and, apart from it, the address to watch,
        // so a test can pass an address where no bus answers. Call this once per test: a second
        // call would replace the monitor while the earlier mirror still exists.
        m_monitor = std::make_unique<LinuxNotificationMonitor>(m_bus->connection(), busAddress);
        m_mirror = std::make_unique<NotificationMirror>(m_fixture->defaults, m_fixture->clock, m_fixture->alerts,
                                                        *m_monitor, m_apps.get());
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", true);
        m_mirror->apply();
    }

    void listen() {
        makeMirror(m_bus->address());
        // Tests call this before sending, since a notification sent before the watch is up could
        // be missed.
        QTRY_COMPARE(m_mirror->state(), NotificationMirror::State::Listening);
    }

    // Runs notify-send as another program on the bus; true when the server took it.
    bool notifySend(const QStringList& arguments) {
        const QString program = QStandardPaths::findExecutable("notify-send");
        if (program.isEmpty()) {
            qWarning("notify-send (libnotify-bin) is not installed");
            // The callers wrap this in QVERIFY, so a missing tool fails the test rather than
            // skipping it.
            return false;
        }
        QProcess* process = m_bus->startProcess(program, arguments);
        return process && process->waitForFinished(10000) && process->exitStatus() == QProcess::NormalExit &&
               process->exitCode() == 0;
    }

    int notifiesReceivedByTheServer() {
        // The space after the name keeps out methods whose names merely begin with Notify.
        return m_bus->calls(server, serverPath).filter(QRegularExpression("^Notify ")).size();
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::AlertFixture>();
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->startTemplate("notification_daemon"));
        m_apps = std::make_unique<FakeAppDirectory>();
        // Installed without the .desktop suffix, which the hint in the first test carries: the
        // mirrored appId must match this id.
        m_apps->install("org.example.Mail", {"Mail", "", "/apps/org.example.Mail.desktop"});
    }

    void cleanup() {
        // The mirror goes first, as it was built on the monitor and the fixture; the monitor goes
        // before the bus whose connection it was given.
        m_mirror.reset();
        m_monitor.reset();
        m_bus.reset();
        m_fixture.reset();
    }

    // Two in a row: the watching connection survives the first call it saw.
    void mirrorsWhatAnotherProgramSends() {
        listen();
        QVERIFY(notifySend({"--app-name=Mail", "--hint=string:desktop-entry:org.example.Mail.desktop", "Anna",
                            "Lunch <b>now</b> &amp; here"}));
        QTRY_COMPARE(m_mirror->items().size(), 1);
        const MirroredNotification item = m_mirror->items().constFirst();
        QCOMPARE(item.app, QString("Mail"));
        QCOMPARE(item.title, QString("Anna"));
        QCOMPARE(item.body, QString("Lunch now & here"));
        QCOMPARE(item.appId, QString("org.example.Mail"));
        QVERIFY(!item.isAlert);
        QVERIFY(m_fixture->alerts.current().has_value());
        QCOMPARE(m_fixture->alerts.current()->title, QString("Anna"));
        QCOMPARE(m_fixture->alerts.current()->subtitle, QString("Mail · Lunch now & here"));

        QVERIFY(notifySend({"--app-name=Chat", "Ben", "Later"}));
        QTRY_COMPARE(m_mirror->items().size(), 2);
        // The newest item comes first, so Ben is now ahead of Anna.
        QCOMPARE(m_mirror->items().constFirst().title, QString("Ben"));
        // Chat sent no desktop-entry hint and is not in the app directory, so there is no id.
        QCOMPARE(m_mirror->items().constFirst().appId, QString());
        QCOMPARE(notifiesReceivedByTheServer(), 2);
        QCOMPARE(m_mirror->state(), NotificationMirror::State::Listening);
    }

    // Volume and progress displays come as transient or self-replacing
    // notifications; the one sent after them is the only one kept.
    void skipsTransientDisplays() {
        listen();
        QVERIFY(notifySend({"--app-name=Volume", "--transient", "Volume 40 %"}));
        QVERIFY(notifySend(
            {"--app-name=Volume", "--hint=string:x-canonical-private-synchronous:volume", "Volume 50 %"}));
        QVERIFY(notifySend({"--app-name=Chat", "Ben", "Later"}));
        // Had a display been kept, the size would go past one or the first title would not be Ben.
        QTRY_COMPARE(m_mirror->items().size(), 1);
        QCOMPARE(m_mirror->items().constFirst().title, QString("Ben"));
        QCOMPARE(notifiesReceivedByTheServer(), 3);
    }

    void listsCriticalNotificationsOnly() {
        listen();
        QVERIFY(notifySend({"--app-name=Power", "--urgency=critical", "Battery low"}));
        QTRY_COMPARE(m_mirror->items().size(), 1);
        // The item is flagged as an alert, yet nothing is raised in the alerts, unlike the
        // ordinary notification in the first test.
        QVERIFY(m_mirror->items().constFirst().isAlert);
        QVERIFY(!m_fixture->alerts.current().has_value());
    }

    // Calls through the program's own connection are its own notifications;
    // the server still answers them.
    void skipsTheProgramsOwnNotifications() {
        listen();
        const QDBusMessage own = m_bus->connection().call(notifyCall("Kelto", "Claude ist fertig", "kelto"));
        QCOMPARE(own.type(), QDBusMessage::ReplyMessage);
        // A second connection gets a unique name of its own on the bus, so it counts as another
        // program although it lives in this process.
        QDBusConnection other = QDBusConnection::connectToBus(m_bus->address(), "mirror-test-other-program");
        const QDBusMessage foreign = other.call(notifyCall("Chat", "Ben", "Later"));
        QDBusConnection::disconnectFromBus("mirror-test-other-program");
        QCOMPARE(foreign.type(), QDBusMessage::ReplyMessage);
        // The watch sees the calls in the order they were made: once the
        // foreign one is mirrored, the program's own would have been too.
        QTRY_VERIFY(!m_mirror->items().isEmpty());
        QCOMPARE(m_mirror->items().size(), 1);
        QCOMPARE(m_mirror->items().constFirst().title, QString("Ben"));
    }

    void switchedOffTakesNothing() {
        listen();
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", false);
        m_mirror->apply();
        // Compared without waiting: apply has switched off by the time it returns.
        QCOMPARE(m_mirror->state(), NotificationMirror::State::Off);
        QVERIFY(notifySend({"--app-name=Chat", "Ben", "Later"}));
        QTRY_COMPARE(notifiesReceivedByTheServer(), 1);
        QVERIFY(m_mirror->items().isEmpty());
        // Switched on again, the mirror takes the next call and only that: a
        // watch left running would have taken the call before it first.
        RawDefaults(m_fixture->defaults).set("notchMirrorNotifications", true);
        m_mirror->apply();
        QTRY_COMPARE(m_mirror->state(), NotificationMirror::State::Listening);
        QVERIFY(notifySend({"--app-name=Mail", "Anna", "Lunch"}));
        QTRY_VERIFY(!m_mirror->items().isEmpty());
        QCOMPARE(m_mirror->items().size(), 1);
        QCOMPARE(m_mirror->items().constFirst().title, QString("Anna"));
    }

    void withoutABusNothingListens() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The folder is new and empty, so no socket exists at this path; the private bus still
        // runs but is not the one watched.
        makeMirror("unix:path=" + folder.filePath("no-bus"));
        QTRY_COMPARE(m_mirror->state(), NotificationMirror::State::NoNotificationCenter);
    }
};

KELTO_TEST(NotificationMonitorBusTest)
#include "NotificationMonitorBusTest.moc"
