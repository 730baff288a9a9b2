/*
 * Checks that LinuxCameraUse notices another process holding a video device open and ignores the
 * test's own process. An ordinary file called video0 in a temporary folder plays the device, and
 * the constructor's arguments point the search at that file. A last test runs with the defaults on
 * the real system.
 */
#include "platform/linux/LinuxCameraUse.h"
#include "support/ChildProcesses.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

// A child process holds a stand-in for a video device open, the way a
// video call holds /dev/video0.
class LinuxCameraUseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seesAChildHoldingTheDevice() {
        QTemporaryDir devices;
        const QString device = devices.filePath("video0");
        QFile node(device);
        QVERIFY(node.open(QIODevice::WriteOnly));
        // The file just has to exist; closing it leaves no holder, so the first check starts from
        // "not in use".
        node.close();
        // The second argument is the beginning of a device path, not a folder: "video" covers
        // video0.
        const LinuxCameraUse camera(QStringLiteral("/proc"), devices.filePath("video"));
        QVERIFY(!camera.cameraInUse());

        QProcess child;
        test::bindToTestProcess(child);
        // As its standard input, the file stays open for as long as sleep runs.
        child.setStandardInputFile(device);
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        QVERIFY(camera.cameraInUse());

        test::stopProcessGroups({&child});
        QVERIFY(!camera.cameraInUse());
    }

    // The program's own descriptors do not count: it never films.
    void ignoresItsOwnProcess() {
        QTemporaryDir devices;
        QFile node(devices.filePath("video0"));
        // Left open during the check, unlike in the test above, so this process is itself a
        // holder.
        QVERIFY(node.open(QIODevice::WriteOnly));
        QVERIFY(!LinuxCameraUse(QStringLiteral("/proc"), devices.filePath("video")).cameraInUse());
    }

    void readsTheRealProcessTableWithoutFailing() {
        const LinuxCameraUse camera;
        // The answer depends on the machine running the test, so it is not compared; the call just
        // has to return.
        camera.cameraInUse();
        QVERIFY(!LinuxCameraUse(QStringLiteral("/nonexistent-proc")).cameraInUse());
    }
};

KELTO_TEST(LinuxCameraUseTest)

#include "LinuxCameraUseTest.moc"
