#include "platform/linux/LinuxDragPasteboard.h"
#include "platform/linux/LinuxGlobalInput.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;

// On a platform other than X11 (here the offscreen one) the services say
// they are unavailable and do nothing, rather than reaching for a $DISPLAY
// that is not the application's.
class WithoutX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void globalInputIsUnavailable() {
        LinuxGlobalInput input;
        QVERIFY(!input.isAvailable());
        QSignalSpy events(&input, &GlobalInput::pointerEvent);
        input.start();
        input.stop();
        QCOMPARE(events.size(), 0);
    }

    // The request is still answered exactly once, with nothing, and not
    // inside the call.
    void dragPasteboardAnswersWithNoFiles() {
        LinuxDragPasteboard pasteboard;
        QVERIFY(!pasteboard.isAvailable());
        QObject context;
        int calls = 0;
        QList<QUrl> files{QUrl("file:///placeholder")};
        pasteboard.fetchFiles(&context, 1000, [&](QList<QUrl> answer) {
            ++calls;
            files = answer;
        });
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        QVERIFY(files.isEmpty());
    }
};

KELTO_TEST(WithoutX11Test)
#include "WithoutX11Test.moc"
