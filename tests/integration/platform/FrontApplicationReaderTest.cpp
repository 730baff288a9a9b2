#include "model/clipboard/FrontApplicationReader.h"
#include "platform/fake/FakeWindowFocus.h"
#include "platform/linux/LinuxAppDirectory.h"
#include "platform/linux/LinuxProcesses.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

using namespace kelto;

// The application in front is found through the program of the active
// window's process; this test's own process stands in for it.
class FrontApplicationReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesTheProgramOfTheActiveWindow() {
        test::TestHome home;
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        home.writeFile(".local/share/applications/org.example.Vault.desktop",
                       QByteArray("[Desktop Entry]\nType=Application\nName=Vault\nExec=") + program.toUtf8() + "\n");
        FakeWindowFocus focus;
        const LinuxProcesses processes;
        const LinuxAppDirectory applications;
        FrontApplicationReader reader(focus, processes, applications);

        QVERIFY(!reader.read());  // no active window

        focus.setActiveProcessId(QCoreApplication::applicationPid());
        const auto front = reader.read();
        QVERIFY(front);
        QCOMPARE(front->name, QStringLiteral("Vault"));
        QCOMPARE(front->id, QStringLiteral("org.example.Vault"));

        focus.setActiveProcessId(999999999);  // a process that does not exist
        QVERIFY(!reader.read());
    }
};

KELTO_TEST(FrontApplicationReaderTest)

#include "FrontApplicationReaderTest.moc"
