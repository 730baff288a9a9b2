#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace kelto;

// The real program on a private X display and session bus, started with
// the switches of the swipe bench and the sent clicks: the bench's report
// comes after its programme, and the clicks reach the drag log.
class DeveloperBenchLaunchTest : public QObject {
    Q_OBJECT

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void switchesStartTheBenchAndTheClicks() {
        test::TestHome home;
        test::PrivateBus bus;
        home.writeFile(QDir(home.home()).relativeFilePath(home.configHome() + QStringLiteral("/kelto/defaults.json")),
                       R"({"keltoLaunchedBefore": true, "keltoOnboardingStarted": true, "keltoOnboardingDone": true})");
        const QString report = home.path(QStringLiteral("swipe.txt"));
        const QString log = home.path(QStringLiteral("drag.log"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("KELTO_SWIPEBENCH", report);
        environment.insert("KELTO_SENDCLICKS", "10,10;;20,abc,30");
        environment.insert("KELTO_DRAGLOG", log);
        QProcess kelto;
        kelto.setProcessEnvironment(environment);
        kelto.setProcessChannelMode(QProcess::ForwardedChannels);
        kelto.start(qEnvironmentVariable("KELTO_BINARY_DIR") + QStringLiteral("/src/kelto"), {});
        QVERIFY(kelto.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(report) && waited.elapsed() < 180000 && kelto.state() == QProcess::Running)
            QTest::qWait(250);
        kelto.terminate();
        if (!kelto.waitForFinished(10000)) {
            kelto.kill();
            kelto.waitForFinished();
        }
        const QByteArray bench = read(report);
        QVERIFY2(bench.startsWith("ticks "), bench.constData());
        QVERIFY(bench.contains(">25ms "));
        const QByteArray lines = read(log);
        QCOMPARE(lines.count("click at "), 2);
        QVERIFY2(lines.contains("click at 10,10 section=") && lines.contains("click at 20,30 section="),
                 lines.constData());
        QCOMPARE(lines.count("after click section="), 2);
    }
};

KELTO_TEST_X11(DeveloperBenchLaunchTest)
#include "DeveloperBenchLaunchTest.moc"
