#include "model/shell/UpdateVersion.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class UpdateVersionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compare_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("comparable");
        QTest::addColumn<int>("order");

        QTest::newRow("numbers by value, not text") << "1.10" << "1.9" << true << 1;
        QTest::newRow("same") << "1.2.3" << "1.2.3" << true << 0;
        QTest::newRow("missing number is zero") << "1.2" << "1.2.0.0" << true << 0;
        QTest::newRow("one more number") << "1.2.1" << "1.2" << true << 1;
        QTest::newRow("first number decides") << "2" << "1.99.99" << true << 1;
        QTest::newRow("leading zeros") << "01.002" << "1.2" << true << 0;
        QTest::newRow("zero and zeros") << "0" << "0.00.0" << true << 0;
        QTest::newRow("beyond 64 bits") << "1.18446744073709551617" << "1.18446744073709551616" << true << 1;
        QTest::newRow("long against short") << "1.100000000000000000000" << "1.99" << true << 1;

        QTest::newRow("empty") << "" << "1.0" << false << 0;
        QTest::newRow("prefix") << "v1.3" << "1.2" << false << 0;
        QTest::newRow("suffix") << "1.3-beta" << "1.2" << false << 0;
        QTest::newRow("empty number") << "1..3" << "1.2" << false << 0;
        QTest::newRow("trailing point") << "1.3." << "1.2" << false << 0;
        QTest::newRow("leading point") << ".3" << "0.2" << false << 0;
        QTest::newRow("blank around") << " 1.3" << "1.2" << false << 0;
        QTest::newRow("sign") << "+1.3" << "1.2" << false << 0;
        QTest::newRow("negative") << "-1" << "1.2" << false << 0;
        QTest::newRow("comma") << "1,3" << "1.2" << false << 0;
        QTest::newRow("other digits") << QString::fromUtf8("١.٣") << "1.2" << false << 0;
        QTest::newRow("installed is no version") << "1.3" << "dev" << false << 0;
    }

    void compare() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, comparable);
        QFETCH(int, order);
        const std::optional<int> forward = UpdateVersion::compare(a, b);
        const std::optional<int> backward = UpdateVersion::compare(b, a);
        QCOMPARE(forward.has_value(), comparable);
        QCOMPARE(backward.has_value(), comparable);
        if (comparable) {
            QCOMPARE(*forward, order);
            QCOMPARE(*backward, -order);
        }
        QCOMPARE(UpdateVersion::isNewer(a, b), comparable && order > 0);
        QCOMPARE(UpdateVersion::isNewer(b, a), comparable && order < 0);
    }
};

KELTO_TEST(UpdateVersionTest)
#include "UpdateVersionTest.moc"
