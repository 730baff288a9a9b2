/*
 * Checks the D-Bus front of the program from both ends: which start becomes the serving one, how
 * method calls turn into actions, and how a later start passes on its URLs. Each test opens a
 * private bus and puts a KeltoBus on a connection to it. Where calls are expected to arrive,
 * claim() must succeed first, and they end in a RecordingActions whose list of strings is compared
 * with the expected one. Calls from outside go through the gdbus program, which needs the event
 * loop of this process to keep turning, because the answering object lives here too.
 */
#include "app/KeltoBus.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QProcess>
#include <QTest>

using namespace kelto;

namespace {

// Stands in for the real program behind KeltoBus and writes each action down as one string, its
// name and arguments joined by '|'. A single list comparison then checks the action, its arguments
// and the order at once.
class RecordingActions : public KeltoActions {
public:
    QStringList calls;

    void showNotchMessage(const QString& title, const QString& subtitle, const QString& symbol) override {
        // An empty field still keeps its place: title "Build fertig", no subtitle and symbol
        // "bell.fill" give "message|Build fertig||bell.fill". A '|' inside a text is not escaped.
        calls << QStringList{"message", title, subtitle, symbol}.join('|');
    }
    // The answer openNotch gives back. Set it to false before the call to play a program that has
    // no panel to open.
    bool panelAvailable = true;

    bool openNotch(std::optional<int> page) override {
        // A missing page is written as "none", so it can't be mistaken for a page number.
        calls << (page ? QString("open|%1").arg(*page) : QString("open|none"));
        return panelAvailable;
    }
    void startTimer(int minutes) override { calls << QString("timer|%1").arg(minutes); }
    void openSettings() override { calls << "settings"; }
    void openUrls(const QStringList& urls) override { calls << "urls|" + urls.join('|'); }
    void reopen() override { calls << "reopen"; }
};

// Outcome of one gdbus run. The -1 stays when gdbus could not be started or did not end in time,
// so such a run can't pass for a success; its empty error text also fails the checks for a named
// D-Bus error.
struct GdbusResult {
    int exitCode = -1;
    QString error;
};

// Calls a method of the served object with gdbus, as a desktop would; the
// event loop keeps running meanwhile, since this process answers the call.
GdbusResult gdbusCall(const QString& method, const QStringList& arguments) {
    QProcess gdbus;
    // The --session option finds the bus through the environment, so a PrivateBus must be alive
    // when this runs.
    gdbus.start("gdbus", QStringList{"call", "--session", "--dest", KeltoBus::serviceName, "--object-path",
                                     KeltoBus::objectPath, "--method", method} + arguments);
    if (!gdbus.waitForStarted())
        return {};
    // qWaitFor handles events while it waits. A blocking waitForFinished would keep KeltoBus from
    // answering, and gdbus would wait for a reply that can't come.
    if (!QTest::qWaitFor([&gdbus] { return gdbus.state() == QProcess::NotRunning; }, 10000))
        return {};
    return {gdbus.exitCode(), QString::fromUtf8(gdbus.readAllStandardError())};
}

}  // namespace

class KeltoBusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstClaimServesAndSecondIsTold() {
        test::PrivateBus bus;
        RecordingActions first;
        KeltoBus primary(bus.connection(), first);
        QCOMPARE(primary.claim(), KeltoBus::Claim::Primary);

        // Bus names belong to connections, so a second connection within this process is enough to
        // act as another start.
        const QDBusConnection other = QDBusConnection::connectToBus(bus.address(), "second-start");
        RecordingActions second;
        KeltoBus secondary(other, second);
        QCOMPARE(secondary.claim(), KeltoBus::Claim::Secondary);
        QDBusConnection::disconnectFromBus("second-start");
    }

    void noBusMeansRunningAlone() {
        RecordingActions actions;
        // No socket exists at this path, so the connection is never established and claim() has to
        // tell this apart from a name already taken.
        KeltoBus alone(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nowhere"), actions);
        QCOMPARE(alone.claim(), KeltoBus::Claim::NoBus);
        QDBusConnection::disconnectFromBus("nowhere");
    }

    void intentsReachTheActions_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");  // the recorded call, or empty when refused

        QTest::newRow("message") << "app.kelto.mac.Intents.ShowNotchMessage"
                                 << QStringList{"Build fertig", "", "bell.fill"} << "message|Build fertig||bell.fill";
        QTest::newRow("message keeps text as is") << "app.kelto.mac.Intents.ShowNotchMessage"
                                                  << QStringList{"  Grüße 日本 ", "a|b", "x"} << "message|  Grüße 日本 |a|b|x";
        // Page 0 stands for no page: it reaches the actions as an empty optional, not as the
        // number 0.
        QTest::newRow("open without page") << "app.kelto.mac.Intents.OpenNotch" << QStringList{"0"} << "open|none";
        QTest::newRow("open at page 3") << "app.kelto.mac.Intents.OpenNotch" << QStringList{"3"} << "open|3";
        QTest::newRow("open at page 9") << "app.kelto.mac.Intents.OpenNotch" << QStringList{"9"} << "open|9";
        // The rows on both sides of the limit pin it down: 9 is passed on, 10 is refused.
        QTest::newRow("page 10 refused") << "app.kelto.mac.Intents.OpenNotch" << QStringList{"10"} << "";
        // The "--" ends the options of gdbus; without it, -1 would be read as an option instead of
        // the page.
        QTest::newRow("page -1 refused") << "app.kelto.mac.Intents.OpenNotch" << QStringList{"--", "-1"} << "";
        QTest::newRow("timer 25") << "app.kelto.mac.Intents.StartTimer" << QStringList{"25"} << "timer|25";
        QTest::newRow("timer 720") << "app.kelto.mac.Intents.StartTimer" << QStringList{"720"} << "timer|720";
        QTest::newRow("timer 0 refused") << "app.kelto.mac.Intents.StartTimer" << QStringList{"0"} << "";
        QTest::newRow("timer 721 refused") << "app.kelto.mac.Intents.StartTimer" << QStringList{"721"} << "";
        QTest::newRow("settings") << "app.kelto.mac.Intents.OpenSettings" << QStringList{} << "settings";
        // One argument in GVariant text form, which gdbus turns into an array of two strings.
        QTest::newRow("urls") << "app.kelto.mac.Application.Open"
                              << QStringList{"['kelto://notify?title=a', 'kelto://notify?title=b']"}
                              << "urls|kelto://notify?title=a|kelto://notify?title=b";
        QTest::newRow("reopen") << "app.kelto.mac.Application.Reopen" << QStringList{} << "reopen";
    }

    void intentsReachTheActions() {
        QFETCH(QString, method);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        test::PrivateBus bus;
        RecordingActions actions;
        KeltoBus primary(bus.connection(), actions);
        QCOMPARE(primary.claim(), KeltoBus::Claim::Primary);

        const GdbusResult result = gdbusCall(method, arguments);
        if (expected.isEmpty()) {
            QVERIFY(result.exitCode != 0);
            // The error name separates a refused value from other failures, such as an unknown
            // method, which also give a nonzero exit code.
            QVERIFY2(result.error.contains("InvalidArgs"), qPrintable(result.error));
            QVERIFY(actions.calls.isEmpty());
        } else {
            QVERIFY2(result.exitCode == 0, qPrintable(result.error));
            QCOMPARE(actions.calls, QStringList{expected});
        }
    }

    void openNotchWithoutAPanelIsAnError() {
        test::PrivateBus bus;
        RecordingActions actions;
        actions.panelAvailable = false;
        KeltoBus primary(bus.connection(), actions);
        QCOMPARE(primary.claim(), KeltoBus::Claim::Primary);
        const GdbusResult result = gdbusCall("app.kelto.mac.Intents.OpenNotch", {"2"});
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.error.contains("NotSupported"), qPrintable(result.error));
        // The request does reach the actions with its page; the error comes from their answer of
        // false.
        QCOMPARE(actions.calls, QStringList{"open|2"});
    }

    void secondStartForwardsUrlsOrReopen() {
        test::PrivateBus bus;
        RecordingActions actions;
        KeltoBus primary(bus.connection(), actions);
        QCOMPARE(primary.claim(), KeltoBus::Claim::Primary);

        const QDBusConnection other = QDBusConnection::connectToBus(bus.address(), "forwarder");
        QVERIFY(KeltoBus::forward(other, {"kelto://notify?title=Hallo"}));
        QVERIFY(KeltoBus::forward(other, {}));
        // Compared without any waiting, so both calls must have arrived by the time forward
        // returns. The empty URL list arrives as a reopen.
        QCOMPARE(actions.calls, (QStringList{"urls|kelto://notify?title=Hallo", "reopen"}));
        QDBusConnection::disconnectFromBus("forwarder");
    }

    void forwardFailsWhenNobodyServes() {
        test::PrivateBus bus;
        QVERIFY(!KeltoBus::forward(bus.connection(), {"kelto://notify?title=x"}));
    }
};

KELTO_TEST(KeltoBusTest)
#include "KeltoBusTest.moc"
