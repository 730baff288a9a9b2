/*
 * Runs the built program as a child process and judges it by the text file it leaves behind, once
 * for each data row. dumpLines stages the surroundings, starts the program, waits for its end and
 * returns the file's lines. The bus services and the settings file must be in place before the
 * start. A step that fails returns an empty list, which then fails the test's line checks.
 */
#include "support/MockSettingsPortal.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace kelto;

// The real program writing its controls dump over a mocked NetworkManager
// and an older settings portal (Read only) on a private bus, then ending.
class ControlsDumpRunTest : public QObject {
    Q_OBJECT

    static QStringList dumpLines(bool wirelessDevice) {
        test::TestHome home;
        test::PrivateBus bus;
        if (!bus.startTemplate(QStringLiteral("networkmanager")))
            return {};
        // Added before the program starts, so the device is there from its first look at the bus.
        if (wirelessDevice) {
            QDBusMessage add = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop"),
                QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddWiFiDevice"));
            add << QStringLiteral("wlan0") << QStringLiteral("wlan0") << 100;
            if (bus.connection().call(add).type() != QDBusMessage::ReplyMessage)
                return {};
        }
        test::MockSettingsPortal portal(bus);
        // 1 is the portal's value for preferring dark, which the test expects back as "dark true";
        // it is unsigned because the portal defines it so.
        if (!portal.start({QStringLiteral("Read")}) ||
            !portal.store(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1u))
            return {};
        home.writeFile(QDir(home.home()).relativeFilePath(home.configHome() + QStringLiteral("/kelto/defaults.json")),
                       R"({"keltoLaunchedBefore": true, "keltoOnboardingStarted": true, "keltoOnboardingDone": true})");
        const QString dump = home.path(QStringLiteral("controls.txt"));
        // Copied after the home, bus and portal are up, so variables set in this process by then
        // reach the child too.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("KELTO_CONTROLS_DUMP", dump);
        QProcess kelto;
        kelto.setProcessEnvironment(environment);
        kelto.setProcessChannelMode(QProcess::ForwardedChannels);
        kelto.start(qEnvironmentVariable("KELTO_BINARY_DIR") + QStringLiteral("/src/kelto"), {});
        // Also false when the program could not be started. The wait after the kill reaps the
        // child before the home and bus are torn down.
        if (!kelto.waitForFinished(240000)) {
            kelto.kill();
            kelto.waitForFinished();
            return {};
        }
        if (kelto.exitStatus() != QProcess::NormalExit || kelto.exitCode() != 0)
            return {};
        QFile file(dump);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n');
    }

private Q_SLOTS:
    // Wi-Fi is read as on only where a wireless device exists.
    void readsWifiOnlyWithAWirelessDevice_data() {
        QTest::addColumn<bool>("wirelessDevice");
        QTest::addColumn<QString>("wifi");
        QTest::newRow("no wireless device") << false << "wifi nil";
        QTest::newRow("a wireless device") << true << "wifi true";
    }
    void readsWifiOnlyWithAWirelessDevice() {
        QFETCH(bool, wirelessDevice);
        QFETCH(QString, wifi);
        const QStringList lines = dumpLines(wirelessDevice);
        // Lines are matched whole, and the complete dump becomes the failure message; an empty one
        // points to the staging or the run.
        QVERIFY2(lines.contains(wifi), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.contains(QStringLiteral("dark true")), qPrintable(lines.join(u'\n')));
    }
};

KELTO_TEST(ControlsDumpRunTest)
#include "ControlsDumpRunTest.moc"
