/*
 * Stores one value at a time under "notchBubbleSize" and checks the size currentBubbleSize() reads
 * from it, with Medium for anything it does not know.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/notchview/BubbleSize.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// Makes BubbleSize known to the meta-type system, through which addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(BubbleSize)

class BubbleSizeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheStoredSize_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<BubbleSize>("size");
        QTest::newRow("nothing stored") << QVariant() << BubbleSize::Medium;
        QTest::newRow("small") << QVariant("small") << BubbleSize::Small;
        QTest::newRow("large") << QVariant("large") << BubbleSize::Large;
        // Raw texts are matched by case, so "Large" is not "large".
        QTest::newRow("unknown text") << QVariant("Large") << BubbleSize::Medium;
        QTest::newRow("not a text") << QVariant(2) << BubbleSize::Medium;
    }
    void readsTheStoredSize() {
        QFETCH(QVariant, stored);
        test::TestHome home;
        Defaults defaults(home.configHome() + "/kelto/defaults.json", test::plainCommandLine);
        if (stored.isValid())
            RawDefaults(defaults).set("notchBubbleSize", stored);
        QTEST(currentBubbleSize(defaults), "size");
    }
};

KELTO_TEST(BubbleSizeTest)
#include "BubbleSizeTest.moc"
