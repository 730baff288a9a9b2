#include "model/pages/InputLanguage.h"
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
        QCOMPARE(InputLanguage::shown(unknown), QStringLiteral("\u2013"));  // no layout known
        QCOMPARE(InputLanguage::shown(layout), QStringLiteral("EN"));
    }
};

KELTO_TEST_X11(KeyboardLayoutTest)

#include "KeyboardLayoutTest.moc"
