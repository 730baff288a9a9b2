/*
 * Checks that samePicture overlooks metadata but notices changes to what decodes, and that parts
 * gives nothing for bytes it cannot walk. photo() encodes a small picture in memory, and the
 * helpers insert or alter marker segments in it. Each row is compared with a fresh photo(), so
 * this relies on the encoder giving the same bytes each time.
 */
#include "platform/linux/imaging/JpegPicture.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace kelto;

namespace {

QByteArray photo() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The temporary painter ends with this statement, so the picture is finished before it is
    // saved.
    QPainter(&image).fillRect(10, 10, 30, 20, Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg", 90);
    return bytes;
}

QByteArray segment(uchar marker, const QByteArray& payload) {
    // The length field counts its own two bytes but not the marker, high byte first: a payload of
    // 46 bytes gives 48, written 0x00 0x30.
    const qsizetype length = payload.size() + 2;
    return QByteArray(1, '\xFF').append(char(marker)).append(char(length >> 8)).append(char(length & 0xFF)) + payload;
}

// The bytes with `inserted` standing right behind the start-of-image marker.
QByteArray withSegment(const QByteArray& jpeg, const QByteArray& inserted) {
    return jpeg.left(2) + inserted + jpeg.mid(2);
}

// The first byte of the segment with `marker` changed.
QByteArray withChangedSegment(QByteArray jpeg, uchar marker) {
    // Two marker bytes and two length bytes come first, so the payload starts at + 4. Flipping a
    // bit changes it whatever it held.
    const qsizetype at = jpeg.indexOf(QByteArray(1, '\xFF').append(char(marker)));
    jpeg[at + 4] = char(jpeg[at + 4] ^ 0x01);
    return jpeg;
}

}  // namespace

class JpegPictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void comparesOnlyThePicture_data() {
        QTest::addColumn<QByteArray>("rewritten");
        QTest::addColumn<bool>("same");

        const QByteArray jpeg = photo();
        // The explicit size keeps the zero bytes, at which a plain literal would end.
        const QByteArray exif = segment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(40, 'g'));
        QTest::newRow("metadata added") << withSegment(jpeg, exif) << true;
        QTest::newRow("comment and fill bytes added")
            << withSegment(jpeg, segment(0xFE, "made here") + QByteArray(3, '\xFF')) << true;
        QTest::newRow("quantisation table changed") << withChangedSegment(jpeg, 0xDB) << false;
        // Unlike other metadata, this segment's last byte tells a decoder how the colours are
        // coded, so adding it counts as a change.
        QTest::newRow("colour coding changed")
            << withSegment(jpeg, segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0\x01", 12))) << false;
        // 10 bytes go and 8 + 2 come back, so size and end marker stay and only scan data differs.
        QTest::newRow("scan data changed") << jpeg.left(jpeg.size() - 10) + QByteArray(8, '\0') + jpeg.right(2) << false;
        QTest::newRow("cut short in a segment") << jpeg.left(30) << false;
        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
    }

    // Metadata may change freely; any change to what decodes is seen, and bytes that do not walk are never the same.
    void comparesOnlyThePicture() {
        QFETCH(QByteArray, rewritten);
        QFETCH(bool, same);
        QCOMPARE(JpegPicture::samePicture(photo(), rewritten), same);
    }

    void aSegmentLengthPastTheEndDoesNotWalk() {
        QByteArray jpeg = photo();
        const qsizetype table = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
        // The length is now at least 0xFF00, or 65280, while only 40 bytes from the marker on are
        // kept.
        jpeg[table + 2] = '\xFF';
        QVERIFY(JpegPicture::parts(jpeg.left(table + 40)).isEmpty());
    }
};

KELTO_TEST(JpegPictureTest)
#include "JpegPictureTest.moc"
