#include "model/pages/MacReadings.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxKeyboardLayout.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// The private X server starts with the rules' standard keyboard, the US
// layout in its first group.
class KeyboardLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Platform::clear(); }

    void readsTheLayoutAndItsLanguage() {
        LinuxKeyboardLayout layout;
        QCOMPARE(layout.currentLayout().value_or(QString()), QStringLiteral("us"));

        QCOMPARE(MacReadings::inputLanguage(), QStringLiteral("\u2013"));  // nothing installed
        Platform::install<KeyboardLayout>(std::make_shared<LinuxKeyboardLayout>());
        QCOMPARE(MacReadings::inputLanguage(), QStringLiteral("EN"));
    }
};

KELTO_TEST_X11(KeyboardLayoutTest)

#include "KeyboardLayoutTest.moc"
