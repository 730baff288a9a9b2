/*
 * Checks that BoundedRead::atMost returns the bytes from a file's current position up to a bound
 * or the end of the file, whichever comes first. Each table row gives a file size, a start and a
 * bound; the test writes a patterned file, seeks, and compares the result with the matching slice.
 * A second test reads an endless device, where the end of the file cannot stop the read.
 */
#include "core/BoundedRead.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class BoundedReadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sizes around the bound and around the internal read chunk, so a read
    // that stops one chunk early or late shows.
    void givesTheFileUpToTheBound_data() {
        QTest::addColumn<qsizetype>("fileSize");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qsizetype>("expected");
        QTest::newRow("smaller than the bound") << qsizetype(10) << qint64(0) << qint64(100) << qsizetype(10);
        QTest::newRow("exactly the bound") << qsizetype(100) << qint64(0) << qint64(100) << qsizetype(100);
        QTest::newRow("larger than the bound") << qsizetype(101) << qint64(0) << qint64(100) << qsizetype(100);
        QTest::newRow("several chunks, bound inside the last")
            << qsizetype(200000) << qint64(0) << qint64(70000) << qsizetype(70000);
        QTest::newRow("several chunks, file ends first")
            << qsizetype(70000) << qint64(0) << qint64(6000000) << qsizetype(70000);
        // From position 60 of 100 bytes 40 remain, fewer than the bound of 50, so the file's end
        // decides; the next row has 80 left and the bound decides.
        QTest::newRow("from a position, file ends first") << qsizetype(100) << qint64(60) << qint64(50) << qsizetype(40);
        QTest::newRow("from a position, bound first") << qsizetype(100) << qint64(20) << qint64(50) << qsizetype(50);
        QTest::newRow("empty file") << qsizetype(0) << qint64(0) << qint64(100) << qsizetype(0);
        QTest::newRow("no bytes asked for") << qsizetype(10) << qint64(0) << qint64(0) << qsizetype(0);
    }
    void givesTheFileUpToTheBound() {
        QFETCH(qsizetype, fileSize);
        QFETCH(qint64, start);
        QFETCH(qint64, maxBytes);
        QFETCH(qsizetype, expected);
        test::TestHome home;
        // The loop fills every byte, so no initial value is needed. Letters repeat every 26 bytes:
        // a lost or repeated block whose length is not a multiple of 26 shifts them and fails the
        // comparison.
        QByteArray content(fileSize, Qt::Uninitialized);
        for (qsizetype i = 0; i < fileSize; ++i)
            content[i] = char('a' + i % 26);
        home.writeFile("f", content);
        QFile file(home.path("f"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(start));
        QCOMPARE(BoundedRead::atMost(file, maxBytes), content.mid(start, expected));
    }

    // A device reports no size and never ends: the bound alone stops it.
    void endlessDeviceStopsAtTheBound() {
        QFile zero(QStringLiteral("/dev/zero"));
        QVERIFY(zero.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QCOMPARE(BoundedRead::atMost(zero, 40000), QByteArray(40000, '\0'));
    }
};

KELTO_TEST(BoundedReadTest)
#include "BoundedReadTest.moc"
