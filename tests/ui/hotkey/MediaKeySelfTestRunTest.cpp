#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace kelto;

// The real program on a private X display, started with the media-key
// self-test: the keys it presses through the window system reach its level
// display, the report says so, and the program ends with status 0.
class MediaKeySelfTestRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportsAPassAndEnds() {
        test::TestHome home;
        test::PrivateBus bus;
        home.writeFile(QDir(home.home()).relativeFilePath(home.configHome() + QStringLiteral("/kelto/defaults.json")),
                       R"({"keltoLaunchedBefore": true, "keltoOnboardingStarted": true, "keltoOnboardingDone": true})");
        const QString log = home.path(QStringLiteral("hud.log"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("KELTO_HUDTEST", log);
        QProcess kelto;
        kelto.setProcessEnvironment(environment);
        kelto.setProcessChannelMode(QProcess::ForwardedChannels);
        kelto.start(qEnvironmentVariable("KELTO_BINARY_DIR") + QStringLiteral("/src/kelto"), {});
        QVERIFY(kelto.waitForFinished(240000));
        QCOMPARE(kelto.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kelto.exitCode(), 0);

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString report = QString::fromUtf8(file.readAll());
        QVERIFY2(report.startsWith(QStringLiteral("Bedienungshilfen / Tap erstellt: true\n")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("Anzeige: hud.volume\n")), qPrintable(report));
        QVERIFY2(report.endsWith(QStringLiteral("\nPASS\n")), qPrintable(report));
    }
};

KELTO_TEST_X11(MediaKeySelfTestRunTest)
#include "MediaKeySelfTestRunTest.moc"
