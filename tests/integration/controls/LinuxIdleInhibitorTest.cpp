/*
 * Tests where an idle hold comes from: logind if it is on the bus, else the screen saver, else
 * nobody. Each case starts its mocks on a new private bus, gives that bus to the inhibitor in both
 * roles and takes holds through takeHold, which waits for the callback. The effect is then read on
 * the other side, from logind's list of inhibitors or the screen saver's call log. A release
 * reports nothing back, so its effect is polled for.
 */
#include "platform/linux/LinuxIdleInhibitor.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;

namespace {

// Asks for a hold and waits for the answer: the hold, or none.
std::optional<IdleInhibitor::Hold> takeHold(IdleInhibitor& inhibitor, const QString& reason) {
    // A refusal arrives as an empty hold, so only this flag tells it from an answer still to come.
    bool answered = false;
    std::optional<IdleInhibitor::Hold> taken;
    inhibitor.hold(reason, [&](std::optional<IdleInhibitor::Hold> hold) {
        answered = true;
        taken = hold;
    });
    // Silence and a refusal both return an empty hold; the warning tells them apart in the test
    // log.
    if (!QTest::qWaitFor([&] { return answered; }, 10000))
        qWarning("no answer to the idle hold");
    return taken;
}

}  // namespace

// Idle holds against python-dbusmock's logind and a mocked screen saver on
// a private bus standing in for the system and the session bus.
class LinuxIdleInhibitorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::PrivateBus> m_bus;

    // logind's inhibitors as "what who why mode".
    QStringList logindInhibitors() const {
        const QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                           "org.freedesktop.login1.Manager", "ListInhibitors");
        const QDBusMessage reply = m_bus->connection().call(call, QDBus::Block, 5000);
        QStringList listed;
        // A failed call gives one telling entry instead of an empty list, so the wait for "no
        // inhibitors left" cannot succeed by mistake.
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {"ListInhibitors failed"};
        const QDBusArgument array = reply.arguments().constFirst().value<QDBusArgument>();
        array.beginArray();
        while (!array.atEnd()) {
            QString what, who, why, mode;
            quint32 uid = 0, pid = 0;
            array.beginStructure();
            // All six fields are read in the order of the D-Bus structure. The user and process
            // ids differ from run to run, so they are left out of the text.
            array >> what >> who >> why >> mode >> uid >> pid;
            array.endStructure();
            listed << QStringList{what, who, why, mode}.join(' ');
        }
        array.endArray();
        return listed;
    }

    bool startScreenSaver() {
        const QString name = "org.freedesktop.ScreenSaver";
        const QString path = "/org/freedesktop/ScreenSaver";
        // Inhibit hands out the fixed cookie 7, so a test can check that the same number comes
        // back in UnInhibit.
        return m_bus->startMock(name, path, name) &&
               m_bus->addMethod(name, path, name, "Inhibit", "ss", "u", "ret = 7") &&
               m_bus->addMethod(name, path, name, "UnInhibit", "u", "", "");
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY(m_bus->isRunning());
    }

    void cleanup() { m_bus.reset(); }

    void logindHoldsUntilReleased() {
        QVERIFY(m_bus->startTemplate("logind"));
        QVERIFY(startScreenSaver());
        LinuxIdleInhibitor inhibitor(m_bus->connection(), m_bus->connection());
        // Counts changes after construction; with logind running from the start there must be
        // none.
        QSignalSpy availability(&inhibitor, &PlatformService::availabilityChanged);
        const std::optional<IdleInhibitor::Hold> first = takeHold(inhibitor, "Stay awake");
        QVERIFY(first);
        QVERIFY(*first != 0);
        QCOMPARE(logindInhibitors(), QStringList{"idle Kelto Stay awake block"});

        // A second hold is taken before the first goes, as a re-arm does.
        const std::optional<IdleInhibitor::Hold> second = takeHold(inhibitor, "Stay awake");
        QVERIFY(second && *second != *first);
        QCOMPARE(logindInhibitors().size(), 2);
        inhibitor.release(*first);
        // logind drops an inhibitor once the descriptor it gave out is closed, which it notices in
        // its own time, so the list is polled.
        QTRY_COMPARE_WITH_TIMEOUT(logindInhibitors().size(), 1, 5000);
        inhibitor.release(*second);
        // Released twice on purpose: the second time must do no harm, and the list still has to
        // end up empty.
        inhibitor.release(*second);
        QTRY_COMPARE_WITH_TIMEOUT(logindInhibitors(), QStringList(), 5000);
        // With logind at hand the screen saver is never asked.
        QVERIFY(m_bus->calls("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver").isEmpty());
        QVERIFY(inhibitor.isAvailable());
        QCOMPARE(availability.size(), 0);
    }

    void theScreenSaverStandsInWithoutLogind() {
        QVERIFY(startScreenSaver());
        LinuxIdleInhibitor inhibitor(m_bus->connection(), m_bus->connection());
        const std::optional<IdleInhibitor::Hold> hold = takeHold(inhibitor, "Stay awake");
        QVERIFY(hold);
        inhibitor.release(*hold);
        // Polled because UnInhibit may still be on its way. Exactly these two calls in this order
        // are accepted, with the cookie from the mock.
        QTRY_COMPARE_WITH_TIMEOUT(m_bus->calls("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"),
                                  (QStringList{"Inhibit Kelto Stay awake", "UnInhibit 7"}), 5000);
    }

    // Without logind and a screen saver the inhibitor says it is not
    // available, once the buses have answered, and is again as soon as one
    // of them comes.
    void noHoldWhereNobodyGivesOne() {
        LinuxIdleInhibitor onEmptyBus(m_bus->connection(), m_bus->connection());
        QSignalSpy availability(&onEmptyBus, &PlatformService::availabilityChanged);
        // The inhibitor counts as available until the buses have answered, so this has to be
        // waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!onEmptyBus.isAvailable(), 5000);
        QCOMPARE(takeHold(onEmptyBus, "Stay awake"), std::nullopt);
        QVERIFY(startScreenSaver());
        QTRY_VERIFY_WITH_TIMEOUT(onEmptyBus.isAvailable(), 5000);
        // One change to unavailable and one back. A signal at construction or a repeated one would
        // make the count differ.
        QCOMPARE(availability.size(), 2);
        QCOMPARE(availability.at(0).at(0).toBool(), false);
        QCOMPARE(availability.at(1).at(0).toBool(), true);
        QVERIFY(takeHold(onEmptyBus, "Stay awake"));

        // Connections of a name that was never opened are not connected. There is no answer to
        // wait for, so unavailability is checked at once, without polling.
        LinuxIdleInhibitor withoutBuses(QDBusConnection("kelto-no-such-connection"),
                                        QDBusConnection("kelto-no-such-connection"));
        QVERIFY(!withoutBuses.isAvailable());
        QCOMPARE(takeHold(withoutBuses, "Stay awake"), std::nullopt);
    }
};

KELTO_TEST(LinuxIdleInhibitorTest)
#include "LinuxIdleInhibitorTest.moc"
