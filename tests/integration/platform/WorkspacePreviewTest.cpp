#include "platform/linux/LinuxWorkspace.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {
const QString previewer = QStringLiteral("org.gnome.NautilusPreviewer");
const QString previewerPath = QStringLiteral("/org/gnome/NautilusPreviewer");
}  // namespace

// The quick preview of files: GNOME's previewer on the session bus shows
// the first file (a second call for it closes it); without one, or when it
// fails, the file opens with its default application.
class WorkspacePreviewTest : public QObject {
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

    void thePreviewerShowsTheFirstFile() {
        test::PrivateBus bus;
        QVERIFY(bus.startMock(previewer, previewerPath, previewer));
        QVERIFY(bus.addMethod(previewer, previewerPath, previewer, "ShowFile", "sib", "", ""));
        LinuxWorkspace space(bus.connection(), recorder());

        space.previewFiles({"/data/a b.pdf", "/data/c.png"});

        QTRY_COMPARE(bus.calls(previewer, previewerPath), QStringList{"ShowFile file:///data/a%20b.pdf 0 true"});
        // The previewer's answer has been handled: an opening it set off would show now.
        QVERIFY(bus.roundTrip(previewer));
        QVERIFY(m_opened.isEmpty());
    }

    void withoutAPreviewerTheFileOpens_data() {
        QTest::addColumn<QString>("methodCode");  // empty: no previewer on the bus
        QTest::newRow("no previewer") << "";
        QTest::newRow("previewer fails")
            << "raise dbus.exceptions.DBusException('no', name='org.freedesktop.DBus.Error.Failed')";
    }
    void withoutAPreviewerTheFileOpens() {
        QFETCH(QString, methodCode);
        test::PrivateBus bus;
        if (!methodCode.isEmpty()) {
            QVERIFY(bus.startMock(previewer, previewerPath, previewer));
            QVERIFY(bus.addMethod(previewer, previewerPath, previewer, "ShowFile", "sib", "", methodCode));
        }
        LinuxWorkspace space(bus.connection(), recorder(), 2000);

        space.previewFiles({"/data/a.txt", "/data/b.txt"});
        space.previewFiles({});

        QTRY_COMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile("/data/a.txt")});
    }
};

KELTO_TEST(WorkspacePreviewTest)
#include "WorkspacePreviewTest.moc"
