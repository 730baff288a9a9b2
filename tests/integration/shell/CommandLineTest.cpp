/*
 * Runs the built kelto program once for each row of arguments and checks how it exits and what it
 * prints on both output streams. The rows pair the arguments with an exit code and a fragment
 * expected on each stream. The binary is found through KELTO_BINARY_DIR, which has to be set in
 * the environment.
 */
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QProcess>
#include <QTest>

using namespace kelto;

// The program's own command line: help and the version are answered without
// starting anything; an unknown option is refused with the usage.
class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutStarting_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // In this column and the next, an empty value means the stream must stay empty; other text
        // need only occur somewhere in it.
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: kelto") << QByteArray();
        QTest::newRow("-h after a URL") << QStringList{"kelto://notify?title=x", "-h"} << 0
                                        << QByteArray("Usage: kelto") << QByteArray();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("kelto 0.") << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--hlep"} << 2 << QByteArray()
                                        << QByteArray("--hlep\n\nUsage: kelto");
        QTest::newRow("setting without its value") << QStringList{"-AppleLanguages"} << 2 << QByteArray()
                                                   << QByteArray("-AppleLanguages\n\nUsage: kelto");
        // -notchNote takes "--help" as its value, so no help is printed. That leaves --bogus as
        // the unknown option, which gives exit code 2.
        QTest::newRow("help as a setting's value is the value")
            << QStringList{"-notchNote", "--help", "--bogus"} << 2 << QByteArray() << QByteArray("--bogus");
    }

    void answersWithoutStarting() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // Were the program to start instead, it would do so here, alone.
        test::TestHome home;
        test::PrivateBus bus;
        QProcess kelto;
        // Copied after the home and the bus are set up, so the child inherits the variables as
        // they stand then.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets Qt run without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        kelto.setProcessEnvironment(environment);
        kelto.start(qEnvironmentVariable("KELTO_BINARY_DIR") + "/src/kelto", arguments);
        if (!kelto.waitForFinished(30000)) {
            // QFAIL leaves the function at once, so the child is ended and waited for first.
            kelto.kill();
            kelto.waitForFinished();
            QFAIL("kelto started instead of answering");
        }
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(kelto.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kelto.exitCode(), exitCode);
        const QByteArray printed = kelto.readAllStandardOutput();
        const QByteArray complaint = kelto.readAllStandardError();
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.contains(out), printed.constData());
        QVERIFY2(err.isEmpty() ? complaint.isEmpty() : complaint.contains(err), complaint.constData());
        // Holds for the two help rows only: the version row expects "kelto 0.", and the refused
        // ones expect their usage text on the error stream.
        if (out.startsWith("Usage")) {
            for (const char* listed : {"--version", "--help", "-Key value", "kelto://notify?title=", "subtitle",
                                       "symbol", "tint", "duration"})
                QVERIFY2(printed.contains(listed), listed);
        }
    }
};

KELTO_TEST(CommandLineTest)
#include "CommandLineTest.moc"
