#include "model/pages/MacReadings.h"
#include "platform/fake/FakeKeyboardLayout.h"
#include "platform/linux/LinuxKeyboardLayout.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// The private X server starts with the rules' standard keyboard, the US
// layout in its first group.
class KeyboardLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheLayoutAndItsLanguage() {
        LinuxKeyboardLayout layout;
        QCOMPARE(layout.currentLayout().value_or(QString()), QStringLiteral("us"));

        FakeKeyboardLayout unknown;
        QCOMPARE(MacReadings::inputLanguage(unknown), QStringLiteral("\u2013"));  // no layout known
        QCOMPARE(MacReadings::inputLanguage(layout), QStringLiteral("EN"));
    }
};

KELTO_TEST_X11(KeyboardLayoutTest)

#include "KeyboardLayoutTest.moc"
