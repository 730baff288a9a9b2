/*
 * Checks how developer values are read as whole numbers: the entire text must be a signed decimal
 * number that fits 64 bits, with no blanks, fraction or words. Rows that must fail carry 0 as a
 * filler, which is not compared.
 */
#include "model/devtools/DeveloperValue.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <optional>

using namespace kelto;

class DeveloperValueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "2" << true << qint64(2);
        QTest::newRow("plus sign") << "+2" << true << qint64(2);
        QTest::newRow("minus sign") << "-7" << true << qint64(-7);
        QTest::newRow("largest") << "9223372036854775807" << true << qint64(9223372036854775807LL);
        // One more than the largest value in the row above: refused, not wrapped to a negative
        // number.
        QTest::newRow("overflow") << "9223372036854775808" << false << qint64(0);
        QTest::newRow("decimal point") << "2.0" << false << qint64(0);
        QTest::newRow("leading blank") << " 2" << false << qint64(0);
        QTest::newRow("trailing blank") << "2 " << false << qint64(0);
        QTest::newRow("word") << "zwei" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("sign alone") << "+" << false << qint64(0);
    }

    void wholeNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(qint64, value);
        const std::optional<qint64> parsed = DeveloperValue::wholeNumber(text);
        // Checked first, because a mismatch leaves the slot before an empty optional could be
        // dereferenced.
        QCOMPARE(parsed.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*parsed, value);
    }
};

KELTO_TEST(DeveloperValueTest)
#include "DeveloperValueTest.moc"
