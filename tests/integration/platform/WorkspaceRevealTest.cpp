/*
 * Reveals files through LinuxWorkspace against a mock file manager on a private session bus and
 * checks which way they are shown. The workspace gets an opener that records URLs in m_opened
 * instead of launching anything, so a handled request shows up in the mock's call log and a
 * fallback shows up as a recorded folder. The mock needs its method before the files are revealed,
 * and results are polled for because they arrive through the event loop.
 */
#include "platform/linux/LinuxWorkspace.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QTest>

using namespace kelto;

namespace {
const QString fileManager = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
const QString failure =
    QStringLiteral("raise dbus.exceptions.DBusException('no window', name='org.freedesktop.DBus.Error.Failed')");
}  // namespace

class WorkspaceRevealTest : public QObject {
    Q_OBJECT

private:
    QList<QUrl> m_opened;

    LinuxWorkspace::Opener recorder() {
        return [this](const QUrl& url) {
            m_opened << url;
            return true;
        };
    }

private Q_SLOTS:
    void init() { m_opened.clear(); }

    void fileManagerShowsTheFiles() {
        test::PrivateBus bus;
        QVERIFY(bus.startMock(fileManager, fileManagerPath, fileManager));
        QVERIFY(bus.addMethod(fileManager, fileManagerPath, fileManager, "ShowItems", "ass", "", ""));
        LinuxWorkspace space(bus.connection(), recorder());

        space.revealFiles({"/data/a b#1.txt", "/other/ü.png"});
        // The signature "ass" is an array of strings followed by one string. The addresses are
        // percent-encoded UTF-8: the space becomes %20, # becomes %23 and ü becomes %C3%BC. The
        // blank after the bracket is followed by the empty last string.
        QTRY_COMPARE(bus.calls(fileManager, fileManagerPath),
                     QStringList{"ShowItems [file:///data/a%20b%231.txt, file:///other/%C3%BC.png] "});
        // Answers are handled in the order of the calls: once a later call
        // that fails has opened its folder, this one's answer has been
        // handled too, and opened nothing.
        QVERIFY(bus.addMethod(fileManager, fileManagerPath, fileManager, "ShowItems", "ass", "", failure));
        space.revealFiles({"/later/c.txt"});
        QTRY_COMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile("/later")});
    }

    void foldersOpenWhenNoFileManagerShowsThem_data() {
        QTest::addColumn<QString>("methodCode");  // empty: no file manager on the bus
        QTest::newRow("no file manager") << "";
        QTest::newRow("file manager fails") << failure;
        QTest::newRow("file manager hangs") << "import time; time.sleep(5)";
    }

    void foldersOpenWhenNoFileManagerShowsThem() {
        QFETCH(QString, methodCode);
        test::PrivateBus bus;
        if (!methodCode.isEmpty()) {
            QVERIFY(bus.startMock(fileManager, fileManagerPath, fileManager));
            QVERIFY(bus.addMethod(fileManager, fileManagerPath, fileManager, "ShowItems", "ass", "", methodCode));
        }
        // In the hanging row the limit of 2000 runs out before the mock's sleep of 5 seconds ends,
        // and before QTRY_COMPARE gives up after its default 5 seconds.
        LinuxWorkspace space(bus.connection(), recorder(), 2000);

        QElapsedTimer elapsed;
        elapsed.start();
        space.revealFiles({"/data/one/a.txt", "/data/two/b.txt", "/data/one/c.txt"});
        // 1500 lies below the limit of 2000, so a call that blocked until the limit would fail
        // here.
        QVERIFY2(elapsed.elapsed() < 1500, "revealing must not wait for the file manager");
        // Three files lie in two folders: each folder opens once, in the order of its first file.
        QTRY_COMPARE(m_opened, (QList<QUrl>{QUrl::fromLocalFile("/data/one"), QUrl::fromLocalFile("/data/two")}));
    }
};

KELTO_TEST(WorkspaceRevealTest)
#include "WorkspaceRevealTest.moc"
