#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace kelto;

namespace {

QString keltoBinary() { return qEnvironmentVariable("KELTO_BINARY_DIR") + QStringLiteral("/src/kelto"); }

QProcessEnvironment keltoEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "app.kelto.mac.core.info=true");
    return environment;
}

// Runs a second kelto to its end, keeping the event loop going.
int runToEnd(QProcess& process, const QStringList& arguments) {
    process.setProcessEnvironment(keltoEnvironment());
    process.start(keltoBinary(), arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

// Two real kelto processes on a private session bus: the second start hands
// its URLs (or a reopen) to the first and exits.
class SecondStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void urlsAndReopenReachTheRunningProgram() {
        test::TestHome home;
        test::PrivateBus bus;
        QProcess first;
        first.setProcessEnvironment(keltoEnvironment());
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(keltoBinary(), {});
        QVERIFY(first.waitForStarted());
        QVERIFY(bus.waitForName("app.kelto.mac", 30000));

        // A setting given on the command line, as a relaunch in another
        // language passes it, goes along with the URLs.
        QProcess second;
        QCOMPARE(runToEnd(second, {"-AppleLanguages", "(de)", "kelto://notify?title=Hallo%20Welt",
                                   "kelto://notify?subtitle=no-title"}),
                 0);
        QProcess third;
        QCOMPARE(runToEnd(third, {}), 0);

        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += first.readAll()).contains("reopen requested"), 10000);
        QVERIFY2(output.contains("alert posted: \"Hallo Welt\""), output.constData());
        QCOMPARE(output.count("alert posted:"), 1);  // the URL without a title is dropped
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(10000));
    }

    // A logout ends the program with SIGTERM: it quits in order and its
    // settings, the timer an intent started among them, are on disk.
    void terminationQuitsInOrderAndKeepsSettings() {
        test::TestHome home;
        test::PrivateBus bus;
        QProcess kelto;
        kelto.setProcessEnvironment(keltoEnvironment());
        kelto.start(keltoBinary(), {});
        QVERIFY(bus.waitForName("app.kelto.mac", 30000));
        // The timer intent reaches the running program's focus timer.
        QCOMPARE(QProcess::execute("gdbus", {"call", "--session", "--dest", "app.kelto.mac", "--object-path",
                                             "/app/kelto/mac", "--method", "app.kelto.mac.Intents.StartTimer", "25"}),
                 0);
        kelto.terminate();
        QVERIFY(kelto.waitForFinished(10000));
        QCOMPARE(kelto.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kelto.exitCode(), 0);
        QFile settings(home.configHome() + "/kelto/defaults.json");
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = settings.readAll();
        QVERIFY(stored.contains("\"keltoLaunchedBefore\" : true"));
        QVERIFY2(stored.contains("\"notchTimerLength\" : 1500"), stored.constData());
    }

    // A relaunch starts the new program while the old one still runs: the
    // new one waits for the old one to quit and then serves in its place,
    // rather than handing a reopen to the program that is going away. A
    // relaunch from the settings opens them again at the page it came from.
    void relaunchedProgramTakesOverWhenTheOldOneQuits() {
        test::TestHome home;
        test::PrivateBus bus;
        QProcess old;
        old.setProcessEnvironment(keltoEnvironment());
        old.start(keltoBinary(), {});
        QVERIFY(bus.waitForName("app.kelto.mac", 30000));

        QProcess successor;
        QProcessEnvironment environment = keltoEnvironment();
        environment.insert("KELTO_RELAUNCHED", "1");
        environment.insert("KELTO_RELAUNCH_SETTINGS", "language");
        successor.setProcessEnvironment(environment);
        successor.setProcessChannelMode(QProcess::MergedChannels);
        successor.start(keltoBinary(), {});
        QByteArray output;
        QTRY_VERIFY2_WITH_TIMEOUT((output += successor.readAll()).contains("waiting for the running kelto to quit"),
                                  output.constData(), 30000);

        old.terminate();
        QVERIFY(old.waitForFinished(10000));
        QVERIFY(bus.waitForName("app.kelto.mac", 10000));
        QCOMPARE(successor.state(), QProcess::Running);
        QTRY_VERIFY2_WITH_TIMEOUT((output += successor.readAll()).contains("settings shown at \"language\""),
                                  output.constData(), 30000);
        QProcess another;
        QCOMPARE(runToEnd(another, {}), 0);
        QTRY_VERIFY_WITH_TIMEOUT((output += successor.readAll()).contains("reopen requested"), 10000);

        successor.terminate();
        QVERIFY(successor.waitForFinished(10000));
    }
};

KELTO_TEST(SecondStartTest)
#include "SecondStartTest.moc"
